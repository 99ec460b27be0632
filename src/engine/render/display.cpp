#include "engine/render/display.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <unistd.h>

#include <csignal>
#include <thread>
#include <utility>

#include "engine/render/frame_pacing.h"

namespace {

SDL_Window* OpenWindow(const DisplayOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!options.offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    glm::ivec2 size = options.size;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Made at the screen's size from the start: with no window manager to resize it, the window would otherwise
        // keep its first size while the game drew for the screen's.
        SDL_DisplayMode desktop;
        if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) size = {desktop.w, desktop.h};
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) throw DisplayError(fmt::format("Can't open a window with OpenGL ES 2: {}", SDL_GetError()));
    if (!options.offscreen) SDL_SetWindowMinimumSize(window, Display::kSmallestWindow.x, Display::kSmallestWindow.y);
    return window;
}

}  // namespace

std::string WrapForWindow(std::string_view text, std::size_t columns) {
    std::string wrapped;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        while (line.size() > columns) {
            // At the last space that fits; a path with none is cut where the line is full.
            const std::size_t space = line.rfind(' ', columns);
            const std::size_t cut = space == std::string_view::npos || space == 0 ? columns : space;
            wrapped.append(line.substr(0, cut)) += '\n';
            line.remove_prefix(cut);
            while (line.starts_with(' ')) line.remove_prefix(1);
        }
        wrapped.append(line);
        if (start <= text.size()) wrapped += '\n';
    }
    return wrapped;
}

void ShowStartupFault(const std::string& title, const std::string& text) {
    constexpr std::size_t kColumns = 64;
    // The box waits for its button and hears nothing else, so a request to quit ends the process at once: nothing is
    // left to save by the time a fault is shown.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { _exit(1); });
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), WrapForWindow(text, kColumns).c_str(), nullptr);
}

Display::Video::Video(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // With no window there is no event loop, which is where SDL would deliver an interrupt.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw DisplayError(fmt::format("There is no display to open a window on: {}", SDL_GetError()));
    }
    // Finding no display, SDL falls back on a driver that shows nothing: the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("There is no display to open a window on: check DISPLAY or WAYLAND_DISPLAY");
    }
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(const DisplayOptions& options)
    : video_(options.offscreen),
      window_(OpenWindow(options), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) throw DisplayError(fmt::format("OpenGL ES 2 is not available: {}", SDL_GetError()));
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
}

Display::~Display() = default;

glm::ivec2 Display::WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Display::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

bool Display::IsFullscreen() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Display::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Display::SetIcon(Bitmap icon) {
    // Window managers take plain alpha.
    for (size_t i = 0; i < icon.bytes.size(); i += 4) {
        const int alpha = std::max<int>(icon.bytes[i + 3], 1);
        for (uint8_t& channel : std::span(&icon.bytes[i], 3)) channel = std::min(255, channel * 255 / alpha);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.bytes.data(), icon.columns, icon.rows, 32,
                                                              icon.columns * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

void Display::HandOver() {
    // A software rasteriser starts on the picture only when it is handed over. Handed over before the next ticks and
    // the wait, it is painted while the game goes on, and is shown on time: at the swap, its painting would come late.
    glFlush();
}

void Display::Present() {
    FramePacing& pacing = FramePacing::Get();
    if (std::exchange(vSyncCount_, pacing.vSyncCount) != pacing.vSyncCount) SDL_GL_SetSwapInterval(vSyncCount_);
    HandOver();
    if (vSyncCount_ == 0 && pacing.targetFrameRate > 0) {
        const auto interval = std::chrono::nanoseconds(std::chrono::seconds(1)) / pacing.targetFrameRate;
        // A picture is due an interval after the last one was due, not after it was shown, or every wait's
        // oversleeping would add up and the rate fall short. Lagging by more than an interval starts afresh.
        const auto now = std::chrono::steady_clock::now();
        if (nextDue_ && *nextDue_ > now - interval) {
            std::this_thread::sleep_until(*nextDue_);
        } else {
            nextDue_ = now;
        }
        *nextDue_ += interval;
    } else {
        nextDue_.reset();
    }
    const auto now = std::chrono::steady_clock::now();
    if (lastPresent_) pacing.frameSeconds = std::chrono::duration<float>(now - *lastPresent_).count();
    lastPresent_ = now;
    SDL_GL_SwapWindow(window_.get());
}

Bitmap Display::ReadPixels() const {
    const glm::ivec2 size = PixelSize();
    const ptrdiff_t rowBytes = ptrdiff_t{4} * size.x;
    Bitmap bitmap{size.x, size.y, std::vector<uint8_t>(rowBytes * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    for (int y = 0; y < size.y / 2; ++y) {
        const auto row = bitmap.bytes.begin() + y * rowBytes;
        std::swap_ranges(row, row + rowBytes, bitmap.bytes.end() - (y + 1) * rowBytes);
    }
    for (size_t i = 3; i < bitmap.bytes.size(); i += 4) bitmap.bytes[i] = 255;
    return bitmap;
}
