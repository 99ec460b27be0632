/*
 * Runs the game tick by tick as its caller asks. Execute splits a line into words, runs the
 * command they name and turns its answer or its exception into JSON; commands call back into Tick,
 * Tap, Wait and the relaunch methods. Time passes for the game only through Tick, which fails once
 * the game has quit. Launch and Quit bound each life of the game, while the options, and with them
 * the data folder, carry over to the next.
 */
#include "drive/driver.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <thread>

#include "drive/command.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"

namespace {

/// The year that `std::tm` counts from.
constexpr int kTmFirstYear = 1900;
constexpr int kTicksPerSecond = 60;

/// How long the calling thread has run, in milliseconds.
double ThreadMilliseconds() {
    // Processor time, so what the thread spends asleep or waiting for its turn isn't counted.
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

std::optional<Clock::WallTime> DriverOptions::ParseDate(const std::string& text) {
    std::tm date{};
    std::istringstream words(text);
    if (!(words >> std::get_time(&date, "%Y-%m-%dT%T")) || words.peek() != EOF) return std::nullopt;
    const int year = date.tm_year + kTmFirstYear;
    if (year < kFirstYear || year > kLastYear) return std::nullopt;
    // The calendar moves a day that it hasn't, such as the 30th of February, on into the next month.
    const std::tm asked = date;
    // Reads the fields as UTC and rewrites them in place: the 30th of February 2023 becomes the
    // 2nd of March, which then differs from what was asked and is refused.
    const time_t seconds = timegm(&date);
    const auto fields = [](const std::tm& at) {
        return std::tie(at.tm_year, at.tm_mon, at.tm_mday, at.tm_hour, at.tm_min, at.tm_sec);
    };
    if (fields(date) != fields(asked)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

std::optional<glm::ivec2> DriverOptions::ParseSize(const std::string& text) {
    const size_t cross = text.find('x');
    glm::ivec2 size;
    const std::string_view whole(text);
    // The cross must be tested first: without one, cross + 1 wraps to 0 and the whole text would
    // be read as the height.
    if (cross == text.npos || !Parse(whole.substr(0, cross), size.x) || !Parse(whole.substr(cross + 1), size.y)) {
        return std::nullopt;
    }
    if (size.x < Display::kSmallestWindow.x || size.y < Display::kSmallestWindow.y) return std::nullopt;
    return size;
}

// The flag is read from options_, as the parameter has been moved from; so options_ must be
// declared before it.
Driver::Driver(DriverOptions options) : options_(std::move(options)), temporaryFolder_(options_.dataFolder.empty()) {
    if (temporaryFolder_) {
        std::string folder = std::filesystem::temp_directory_path() / "plonkfield-XXXXXX";
        if (!mkdtemp(folder.data())) Fail("can't make a temporary folder");
        options_.dataFolder = folder;
    }
    Launch();
}

Driver::~Driver() {
    // The game goes before the folder that it keeps its data in. A folder that the caller named is
    // left alone.
    Quit();
    std::error_code ignored;
    if (temporaryFolder_) std::filesystem::remove_all(options_.dataFolder, ignored);
}

// A listener doesn't outlast the game: after a relaunch Listen must be called again, and the null
// loopback_ makes it open a new device.
void Driver::Quit() {
    listener_ = nullptr;
    loopback_ = nullptr;
    game_.reset();
}

void Driver::Launch() {
    game_ =
        std::make_unique<Game>(GameOptions{{.seed = options_.seed, .date = options_.date, .headless = !options_.sound},
                                           {options_.dataFolder, true, options_.settings, options_.threadedDisk},
                                           options_.scene});
    Graphics::Get().SetOffscreenSize(options_.size);
    // On the virtual clock the pictures too must be the same from run to run, however busy the machine is.
    Graphics::Get().SetSteady(true);
    Tick();
}

void Driver::Listen(Loopback loopback, Listener listener) {
    if (!loopback_) {
        if (options_.sound) Fail("the sound is heard on the speakers: start the driver without --sound to listen");
        loopback_ = &AudioSystem::Get().OpenLoopback(loopback);
        loopbackKind_ = loopback;
        // Done once for each device; a later call with the same settings only replaces the
        // listener.
        AudioSystem::Get().SetWaitForSamples(true);
    } else if (loopback.channels != loopbackKind_.channels || loopback.limiter != loopbackKind_.limiter) {
        Fail("the loopback device is already open with {} channels, its limiter {}", loopbackKind_.channels,
             loopbackKind_.limiter ? "on" : "off");
    }
    listener_ = std::move(listener);
}

// Negative seconds go back in time. With the clock 10 seconds before the latest date, 10 is
// accepted and 11 refused.
void Driver::Relaunch(double secondsLater) {
    const auto now = std::chrono::floor<std::chrono::seconds>(Clock::Now()).time_since_epoch();
    const auto earliest = DriverOptions::kEarliest - now, latest = DriverOptions::kLatest - now;
    // Compared as a double first: a number beyond a whole count of seconds must not wrap round into the range.
    if (!std::isfinite(secondsLater) || secondsLater < static_cast<double>(earliest.count()) ||
        secondsLater > static_cast<double>(latest.count())) {
        Fail("relaunch takes seconds from {} to {}, which keep the clock within the years {} to {}", earliest.count(),
             latest.count(), DriverOptions::kFirstYear, DriverOptions::kLastYear);
    }
    RelaunchAt(Clock::Now() + std::chrono::seconds(std::llround(secondsLater)));
}

void Driver::RelaunchAt(Clock::WallTime date) {
    options_.date = date;
    Quit();
    Launch();
}

void Driver::Tick() {
    if (!IsRunning()) Fail("the game has quit");
    // The game gives the clips' decoder a frame's time for each tick; running ticks faster would leave first
    // hearings to the ticks that the game itself spares them.
    if (options_.sound && AudioSystem::Get().DecodingAhead() > 0) {
        std::this_thread::sleep_until(lastTick_ + std::chrono::duration<float>(Clock::kTickSeconds));
    }
    // Taken after the sleep above, so that the sleep doesn't count as the tick's time; the
    // listener and the watcher below are left out too.
    const auto start = lastTick_ = std::chrono::steady_clock::now();
    const double startRunning = ThreadMilliseconds();
    game_->GetEngine().Tick();
    tickTimes_.real.push_back(
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
    tickTimes_.running.push_back(static_cast<float>(ThreadMilliseconds() - startRunning));
    // A listener implies an open loopback, as Listen sets both and Quit clears both.
    if (listener_) listener_(loopback_->Render(AudioDevice::kLoopbackRate / kTicksPerSecond));
    if (tickWatcher_) tickWatcher_();
}

void Driver::Wait(float seconds) {
    // Stops early if the game quits, where plain ticks would fail.
    WaitUntil([&] { return !IsRunning(); }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before the first tick and again after the last, so zero seconds ask
    // it once without ticking.
    for (int ticks = RoundToInt(seconds / Clock::kTickSeconds); !condition(); --ticks) {
        if (ticks <= 0) return false;
        Tick();
    }
    return true;
}

void Driver::Tap(Vec2 pixels) {
    Input::Press(pixels);
    Tick();
    Input::Release();
    // Wait rather than Tick, so that a tap that quits the game doesn't end in an error.
    Wait(Clock::kTickSeconds);
}

Driver::Answer Driver::Execute(std::string_view line) {
    Words words(line);
    if (words.Count() == 0) return {};
    Json answer{{"ok", true}};
    try {
        const std::string name = words.Next();
        if (!IsRunning() && name != "relaunch") Fail("the game has quit");
        Command::Find(name)(*this, words, answer);
        // Found only after the command has run, so what it did stays done although the answer is
        // an error.
        if (words.Count() > 0) Fail("\"{}\" is one argument too many", words.Next());
    } catch (const std::exception& fault) {
        // Replaces the whole answer: whatever the command had put in before it failed is dropped.
        answer = {{"ok", false}, {"error", fmt::format("{}: {}", Trim(line), fault.what())}};
    }
    // Bytes that aren't valid UTF-8 are replaced, since dump would otherwise throw here, outside
    // the try.
    return {answer["ok"], answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
}
