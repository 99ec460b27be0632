/*
 * Turns the clip markup of a rig source into an AnimationClip. Gather collects a draft of tracks
 * and events, in which `like` brings in another entry's draft, Reshape alters what is there so far
 * and AddChildren adds the node's own content. Keys stay as text in the draft, because length,
 * loop and gain may still change; ReadKeys and MakeTrack parse them once it is complete. Bones and
 * images are entered in rig_ when first met, and the clip refers to them by index.
 */
#include "engine/animation/clip_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

namespace {

// A chain of `like` longer than this is taken for a circle.
constexpr int kMaxBorrowDepth = 16;

struct ChannelName {
    const char* attribute;
    Channel::Index channel;
};
// An attribute may be listed several times: `scale` fills two channels and `color` three, each
// with its own track.
constexpr ChannelName kBoneChannels[] = {
    {"x", Channel::X},        {"y", Channel::Y},         {"z", Channel::Z},           {"angle", Channel::Angle},
    {"turn", Channel::Turn},  {"tilt", Channel::Tilt},   {"scale", Channel::ScaleX},  {"scale", Channel::ScaleY},
    {"sx", Channel::ScaleX},  {"sy", Channel::ScaleY},   {"color", Channel::Red},     {"color", Channel::Green},
    {"color", Channel::Blue}, {"alpha", Channel::Alpha}, {"active", Channel::Active}, {"visible", Channel::Visible},
    {"image", Channel::Image}};
constexpr ChannelName kLimbChannels[] = {
    {"x", Channel::ReachX}, {"y", Channel::ReachY}, {"angle", Channel::ReachAngle}};
constexpr ChannelName kRootChannels[] = {{"x", Channel::X}, {"y", Channel::Y}, {"z", Channel::Z}};

// The channels whose sign `mirror` turns round; the others look the same from either side.
bool IsSideways(Channel::Index channel) {
    return channel == Channel::X || channel == Channel::Angle || channel == Channel::ReachX ||
           channel == Channel::ReachAngle;
}

// Scale is amplified around 1, so 1.2 at gain 0.5 becomes 1.1, while an offset of 10 becomes 5.
// Colours, alpha, switches and images ignore the gain. The range tests depend on the order of
// Channel::Index.
float WithGain(Channel::Index channel, float value, float gain) {
    if (channel == Channel::ScaleX || channel == Channel::ScaleY) return 1 + (value - 1) * gain;
    const bool isOffset = channel <= Channel::Tilt || (channel >= Channel::ReachX && channel <= Channel::ReachAngle);
    return isOffset ? value * gain : value;
}

// Without an `s` the number is already a fraction of the clip; `0.5s` in a clip of 2 seconds gives
// 0.25.
float ReadTime(const RigSource::Element& node, std::string_view text, float clipSeconds) {
    if (!text.ends_with('s')) return node.ToNumber(text);
    return node.ToNumber(text.substr(0, text.size() - 1)) / clipSeconds;
}

void SetApproach(TrackKey& key, const RigSource::Element& node, std::string_view name) {
    if (name.empty() || name == "Smooth") {
        key.approach = Approach::Smooth;
    } else if (name == "Step") {
        key.approach = Approach::Step;
    } else if (const std::optional<Ease> ease = EaseNamed(name)) {
        key.approach = Approach::Eased;
        key.ease = *ease;
    } else {
        node.Error(fmt::format("there is no ease '{}'", name));
    }
}

// A trailing `?` is not part of the name, so `Tail?` and `Tail` mean the same bone.
std::string_view WithoutMark(std::string_view name) {
    return name.ends_with('?') ? name.substr(0, name.size() - 1) : name;
}

}  // namespace

// A later track replaces the one for the same bone and channel, so a borrowed clip can be
// overridden channel by channel.
void ClipBuilder::Draft::Put(TrackDraft track) {
    std::erase_if(tracks, [&](const TrackDraft& other) {
        return other.channel == track.channel && WithoutMark(other.bone) == WithoutMark(track.bone);
    });
    tracks.push_back(std::move(track));
}

AnimationClip ClipBuilder::Build(const RigSource::Contents& contents, int layerIndex, const RigSource::Entry& entry) {
    Draft draft = Gather(contents, layerIndex, entry, 0);
    for (const Element& always : contents.layers[layerIndex].always) {
        // These come after the entry's own nodes, so they win over its tracks unless `except`
        // lists the entry.
        if (!std::ranges::count(SplitRigList(always.Text("except"), ","), entry.name)) AddChildren(draft, always);
    }

    AnimationClip clip{entry.name, draft.seconds, draft.loop};
    float stride = 0;
    // Root tracks are made first, because the planted feet below need the stride along x.
    for (const TrackDraft& track : draft.tracks) {
        if (!track.bone.empty()) continue;
        const std::vector<TrackKey> keys = ReadKeys(track, draft);
        // Keys running from 0 at time 0 to 120 at time 1 in a loop travel 120 a lap. A clip that
        // does not loop, or whose last key comes before 1, has no travel.
        const float travel = draft.loop && keys.back().time == 1 ? keys.back().value - keys.front().value : 0;
        if (track.channel == Channel::X) stride = travel;
        clip.root[track.channel] = MakeTrack(track, draft, travel);
        clip.rootReversed[track.channel] = track.reversed;
    }
    for (const TrackDraft& track : draft.tracks) {
        if (track.bone.empty()) continue;
        clip.tracks.push_back({BoneIndex(track), track.channel, MakeTrack(track, draft, track.planted ? stride : 0),
                               track.reversed, track.planted});
    }
    for (const EventDraft& event : draft.events) {
        float time = ReadTime(event.node, event.time, draft.seconds) + event.delay;
        if (event.reversed) time = 1 - time;
        // In a loop 0.75 with a delay of 0.5 wraps from 1.25 to 0.25. Exactly 1 is kept, so an
        // event at the very end does not jump to the start.
        if (draft.loop && time != 1) time -= std::floor(time);
        if (time < 0 || time > 1) event.node.Error("the event lies outside its clip");
        const std::string method = event.node.Text("call");
        const int argument = event.node.Text("int") == "layer" ? layerIndex : event.node.Number("int", 0);
        clip.events.push_back({time, std::string(WithoutMark(method)), argument, event.node.Text("text"),
                               method.ends_with('?'), event.node.xml->where});
    }
    // Stable, so events at the same time keep the order in which they were gathered.
    std::ranges::stable_sort(clip.events, {}, &AnimationClip::Event::time);
    return clip;
}

ClipBuilder::Draft ClipBuilder::Gather(const RigSource::Contents& contents, int layerIndex,
                                       const RigSource::Entry& entry, int depth) {
    Draft draft;
    for (const Element& node : entry.nodes) {
        // Only length and loop survive a `replace`.
        if (node.Flag("replace")) draft = {draft.seconds, draft.loop};
        // Borrowing overwrites the whole draft, length and loop included, so it must come before
        // the node's own changes.
        if (node.Has("like")) draft = Borrow(contents, layerIndex, node, depth);
        // Comes before the children, so a node's gain, phase and mirror alter inherited tracks but
        // not those written inside it.
        Reshape(draft, node);
        AddChildren(draft, node);
    }
    return draft;
}

ClipBuilder::Draft ClipBuilder::Borrow(const RigSource::Contents& contents, int layerIndex, const Element& node,
                                       int depth) {
    std::string name = node.Text("like");
    const RigSource::Contents* owner = &contents;
    // A name such as `Other:Walk` is looked up in another source, starting at its first layer.
    if (const size_t colon = name.find(':'); colon != std::string::npos) {
        owner = &source_.Read(name.substr(0, colon));
        name.erase(0, colon + 1);
        layerIndex = 0;
    }
    const RigSource::Entry* entry = owner->layers[layerIndex].Find(name);
    // A clip that is like its own name means the one on the first layer: `Walk` on layer 1 can
    // build on `Walk` of layer 0. Names missing from a layer are looked for there too.
    if (!entry || (owner == &contents && name == node.Text("name"))) {
        layerIndex = 0;
        entry = owner->layers[0].Find(name);
    }
    if (entry && depth < kMaxBorrowDepth) return Gather(*owner, layerIndex, *entry, depth + 1);
    node.Error(fmt::format(fmt::runtime(entry ? "clip '{}' is like itself" : "there is no clip '{}'"), name));
    return {};
}

void ClipBuilder::Reshape(Draft& draft, const Element& node) {
    // Key times given in seconds are measured against the final length, while fractions stretch
    // with it.
    const float seconds = node.Number("length", draft.seconds);
    if (seconds > 0) {
        draft.seconds = seconds;
    } else {
        node.Error("a clip's length must be above 0");
    }
    if (node.Has("loop")) draft.loop = node.Flag("loop");

    const float gain = node.Number("gain", 1);
    const float phase = node.Number("phase", 0);
    const bool reverse = node.Flag("reverse");
    for (TrackDraft& track : draft.tracks) {
        // Gains multiply through each level of borrowing, so mirroring twice restores the
        // original.
        track.gain *= node.Flag("mirror") && IsSideways(track.channel) ? -gain : gain;
        track.delay += phase;
        // Reversing twice runs forwards again.
        track.reversed ^= reverse;
    }
    for (EventDraft& event : draft.events) {
        event.delay += phase;
        event.reversed ^= reverse;
    }

    // A move of `120 0` becomes straight root tracks from 0 to 120 on x and from 0 to 0 on y. They
    // are added after the loop above, so this node's gain and mirror leave them alone.
    const std::vector<std::string> move = SplitRigList(node.Text("move"), " ");
    for (size_t axis = 0; axis < std::min(move.size(), std::size(kRootChannels)); ++axis) {
        draft.Put({"", kRootChannels[axis].channel, fmt::format("0:0 1:{}/Linear", move[axis]), node});
    }
}

void ClipBuilder::AddChildren(Draft& draft, const Element& parent) {
    // Events have no bone and channel to match by, so writing any replaces the inherited set as a
    // whole. Those under `Always` are added instead.
    if (std::ranges::count(parent.xml->children, "Event", &Node::tag) && !parent.Is("Always")) draft.events.clear();
    for (const Element& node : parent.Children()) {
        if (node.Is("Bone") || node.Is("Foot") || node.Is("Hand")) {
            AddBones(draft, node);
        } else if (node.Is("Root")) {
            node.Allow("x y z ease");
            for (const auto& [attribute, channel] : kRootChannels) {
                if (node.Has(attribute)) draft.Put({"", channel, node.Text(attribute), node});
            }
        } else if (node.Is("Event")) {
            node.Allow("at call int text");
            if (!node.Has("at") || !node.Has("call")) node.Error("an event needs 'at' and 'call'");
            for (std::string& time : SplitRigList(node.Text("at"), " ")) draft.events.push_back({time, node});
        } else if (!node.Is("To") || !parent.Is("State")) {
            node.Error(fmt::format("<{}> is unknown here", node.xml->tag));
        }
    }
}

void ClipBuilder::AddBones(Draft& draft, const Element& node) {
    const bool isLimb = !node.Is("Bone");
    node.Allow(isLimb ? "name like phase stagger gain ease x y angle weight"
                      : "name like phase stagger gain ease x y z angle turn tilt scale sx sy color alpha active "
                        "visible image");

    std::vector<TrackDraft> tracks;
    if (node.Has("like")) {
        const std::string model = node.Text("like");
        // Copies keep their gain, delay and source node, so their ease is still read from the
        // model. Attributes written here come later in the list and win in Put.
        std::ranges::copy_if(draft.tracks, std::back_inserter(tracks),
                             [&](const TrackDraft& track) { return WithoutMark(track.bone) == WithoutMark(model); });
        if (tracks.empty()) node.Error(fmt::format("'{}' has no tracks earlier in this clip", model));
    }
    for (const auto& [attribute, channel] : isLimb ? std::span<const ChannelName>(kLimbChannels) : kBoneChannels) {
        if (!node.Has(attribute)) continue;
        tracks.push_back({.channel = channel,
                          .keys = node.Text(attribute),
                          .node = node,
                          .planted = node.Is("Foot") && channel == Channel::ReachX});
    }
    // A limb gets a weight track even when none is written, which also replaces a copied one.
    if (isLimb) tracks.push_back({"", Channel::ReachWeight, node.Has("weight") ? node.Text("weight") : "1", node});

    const std::vector<std::string> names = SplitRigList(node.Text("name"), ",");
    if (names.empty()) node.Error("a bone needs a name");
    // A phase of 0.1 and a stagger of 0.2 delay three bones by 0.1, 0.3 and 0.5.
    float delay = node.Number("phase", 0);
    for (const std::string& name : names) {
        for (TrackDraft track : tracks) {
            track.bone = name;
            track.delay += delay;
            track.gain *= node.Number("gain", 1);
            draft.Put(std::move(track));
        }
        delay += node.Number("stagger", 0);
    }
}

std::vector<TrackKey> ClipBuilder::ReadKeys(const TrackDraft& track, const Draft& draft) {
    const std::vector<std::string> words = SplitRigList(track.keys, " ");
    const bool stepped = track.channel >= Channel::Active;
    // The last of evenly spread keys ends the clip, unless it has to last a while or lead back to the first.
    const size_t gaps = draft.loop || stepped ? words.size() : std::max<size_t>(words.size(), 2) - 1;

    std::vector<TrackKey> keys;
    for (std::string word : words) {
        // Four plain keys in a loop fall at 0, 0.25, 0.5 and 0.75, otherwise at 0, 1/3, 2/3 and 1.
        // The position counts all earlier keys, also those with a time of their own.
        TrackKey key{.time = static_cast<float>(keys.size()) / gaps};
        if (const size_t colon = word.find(':'); colon != std::string::npos) {
            key.time = ReadTime(track.node, word.substr(0, colon), draft.seconds);
            word.erase(0, colon + 1);
        }
        std::string approach = stepped ? "Step" : track.node.Text("ease");
        // In a stepped track the slash stays in the value, so image names may contain one.
        if (const size_t slash = word.find('/'); !stepped && slash != std::string::npos) {
            approach = word.substr(slash + 1);
            word.erase(slash);
        }
        SetApproach(key, track.node, approach);
        key.value = WithGain(track.channel, ReadValue(track, word), track.gain);
        if (key.time < 0 || key.time > 1 || (!keys.empty() && key.time <= keys.back().time)) {
            track.node.Error(fmt::format("the times of '{}' must rise and stay within the clip", track.keys));
            break;
        }
        keys.push_back(key);
    }
    if (words.empty()) track.node.Error("a track needs a key");
    // Build reads the first and last key, so the list must not be empty.
    if (keys.empty()) keys.emplace_back();
    // A stepped loop holds its last key to the end and then starts afresh; it has no drift.
    if (stepped && draft.loop && keys.size() > 1 && keys.back().time == 1) keys.pop_back();
    return keys;
}

float ClipBuilder::ReadValue(const TrackDraft& track, const std::string& text) {
    // An image's value is its index in rig_.images, so that list may only grow at the end.
    if (track.channel == Channel::Image) {
        auto image = std::ranges::find(rig_.images, text);
        if (image == rig_.images.end()) image = rig_.images.insert(image, text);
        return image - rig_.images.begin();
    }
    if (track.channel < Channel::Red || track.channel > Channel::Blue) return track.node.ToNumber(text);

    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        track.node.Error(fmt::format("'{}' is not a colour (#rrggbb)", text));
    }
    // `#ff8000` gives 1 for red, about 0.5 for green and 0 for blue. The shift needs the three
    // channels to follow one another.
    return ((rgb >> (8 * (Channel::Blue - track.channel))) & 0xff) / 255.0f;
}

// Only the fraction of the delay shifts the keys: a delay of 1.25 and a stride of 120 add 30.
// Tracks with a stride of 0 keep their values.
Track ClipBuilder::MakeTrack(const TrackDraft& track, const Draft& draft, float stride) {
    std::vector<TrackKey> keys = ReadKeys(track, draft);
    // A step taken later in the cycle lands further along the street.
    for (TrackKey& key : keys) key.value += (track.delay - std::floor(track.delay)) * stride;
    return Track(std::move(keys), draft.loop, track.delay, stride);
}

int ClipBuilder::BoneIndex(const TrackDraft& track) {
    const std::string_view name = WithoutMark(track.bone);
    auto bone = std::ranges::find(rig_.bones, name, &Rig::Bone::name);
    if (bone == rig_.bones.end()) {
        bone = rig_.bones.insert(bone, {.name = std::string(name), .optional = false, .where = track.node.xml->where});
    }
    // One mention with a `?` makes the bone optional for the whole rig, and the channels of all
    // its tracks gather in one mask.
    bone->optional |= track.bone.ends_with('?');
    bone->channels |= 1u << track.channel;
    return static_cast<int>(bone - rig_.bones.begin());
}
