#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/render/picture_library.h"
#include "engine/render/screen_shape.h"

struct SDL_Window;

/// There is no display, or no OpenGL ES 2 on it. The message is one line, fit to show to a player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DisplayOptions {
    std::string title;
    std::string icon;  ///< The name of a picture; may be empty.
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    bool vsync = true;
    bool offscreen = false;  ///< No window and no need of a display: the pictures are only read back.
};

/// Breaks the text into lines of at most `columns` letters, at spaces where it can, as a window that can't wrap needs.
std::string WrapForWindow(std::string_view text, std::size_t columns);

/// Puts a fault that keeps the game from starting in a window of its own, for a player who started it from a menu and
/// sees no terminal. Does nothing where there is no display. A request to quit, such as SIGTERM, ends the process
/// while it shows, so call it once everything has been put away.
void ShowStartupFault(const std::string& title, const std::string& text);

/// A resizable window, or an offscreen surface, with its GL context. `Graphics` opens it and draws into it.
class Display {
public:
    /// A window can't be made smaller than this, in the units of mouse events.
    static constexpr glm::ivec2 kSmallestWindow{480, 270};

    /// Throws DisplayError.
    explicit Display(const DisplayOptions& options);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// In the units of mouse events.
    glm::ivec2 WindowSize() const;
    /// Larger than the window's size on a HiDPI screen.
    glm::ivec2 PixelSize() const;
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void SetIcon(Bitmap icon);

    /// Lets the rasteriser start on what has been drawn, so that it paints while the game goes on until `Present`.
    void HandOver();
    /// Shows what has been drawn; with vsync, waits for the screen.
    void Present();
    /// What has been drawn and not yet presented, bars included.
    Bitmap ReadPixels() const;

private:
    /// Holds SDL's video subsystem open.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    /// What `FramePacing` last asked for; the options hold until that changes.
    int vSyncCount_ = 1;
    std::optional<std::chrono::steady_clock::time_point> lastPresent_;
    /// When the next picture is due under a frame-rate limit.
    std::optional<std::chrono::steady_clock::time_point> nextDue_;
};
