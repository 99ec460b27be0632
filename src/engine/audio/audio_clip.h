#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ClipData;

/// A sound or tune, as a cheap value that may be empty. Its samples are decoded when it is first heard.
class AudioClip {
public:
    AudioClip() = default;

    /// The clip of this name; any folder in front ("Sound/button") is ignored. A missing one is logged as an error
    /// and gives an empty clip.
    static AudioClip Load(std::string_view name);
    static bool Exists(std::string_view name);
    /// Every clip, ordered by name. Cheap: no file is opened.
    static std::vector<AudioClip> LoadAll();
    /// Has every short clip decoded in the background from now on, so that none costs a tick its decoding when it is
    /// first heard. Their samples then stay in memory, 86 KiB for each second of a mono clip, so this is for when play
    /// is about to begin. Without a sound device, nothing is decoded.
    static void DecodeAllAhead();
    /// Has every clip's length read in the background from now on, device or not, so that no tick opens a clip's file
    /// to learn when it ends. A few bytes a clip, so this is for the game's start.
    static void ReadLengthsAhead();

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const;
    /// In seconds, at pitch 1.
    float Length() const;

private:
    friend class AudioSystem;
    explicit AudioClip(std::shared_ptr<ClipData> data) : data_(std::move(data)) {}

    std::shared_ptr<ClipData> data_;
};

/// In a template, a clip is written as its name.
bool Parse(std::string_view text, AudioClip& clip);
