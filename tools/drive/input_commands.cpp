/*
 * Turns commands into touches and key strokes, with ticks run between a press and its release so
 * that the game sees both. "press", "move" and "release" spread one gesture over several commands,
 * so a press lasts until a release for the same touch. "monkey" plays at random with the same
 * helpers and starts the game again whenever it quits.
 */
#include "drive/command.h"
#include "drive/widgets.h"
#include "engine/core/random.h"
#include "engine/input/input.h"

namespace {

/// "X Y", or the name of a widget.
Vec2 NextTouchPoint(Words& words) {
    const std::string first = words.Next();
    float x = 0;
    // If the first word is a number it is X and a second word must follow as Y; otherwise it is
    // the whole name.
    return Parse(first, x) ? Vec2(x, words.Next<float>()) : TouchPointOf(first);
}

Key NextKey(Words& words) {
    const std::string name = words.Next();
    const auto key = KeyNamed(name);
    if (!key) Fail("unknown key \"{}\"", name);
    return *key;
}

void Strike(Driver& driver, Key key) {
    Input::SetKey(key, true);
    driver.Tick();
    Input::SetKey(key, false);
    driver.Wait(Clock::kTickSeconds);
}

void Drag(Driver& driver, Vec2 from, Vec2 to, int ticks) {
    Input::Press(from);
    for (int tick = 1; tick <= ticks; ++tick) {
        driver.Tick();
        // The first move already leaves the start and the last lands on the end: 4 ticks give a
        // quarter, a half, three quarters and the whole way. With 0 ticks the loop is skipped, and
        // the touch is released where it began.
        Input::Move(Lerp(from, to, static_cast<float>(tick) / ticks));
    }
    // Lets the game see the touch at its end point before it is released.
    driver.Tick();
    Input::Release();
    driver.Wait(Clock::kTickSeconds);
}

const Command kTap("tap", [](Driver& driver, Words& words, Json&) { driver.Tap(NextTouchPoint(words)); });

const Command kPress("press", [](Driver& driver, Words& words, Json&) {
    const Vec2 point = NextTouchPoint(words);
    Input::Press(point, words.NextOr(Touch::kMouse));
    driver.Tick();
});

const Command kMove("move", [](Driver& driver, Words& words, Json&) {
    const Vec2 point = words.NextPoint();
    Input::Move(point, words.NextOr(Touch::kMouse));
    driver.Tick();
});

const Command kRelease("release", [](Driver& driver, Words& words, Json&) {
    Input::Release(words.NextOr(Touch::kMouse));
    driver.Tick();
});

const Command kDrag("drag", [](Driver& driver, Words& words, Json&) {
    // The two are initialised in order, so the start is read before the end.
    const Vec2 from = words.NextPoint(), to = words.NextPoint();
    Drag(driver, from, to, RoundToInt(words.NextOr(0.3f) / Clock::kTickSeconds));
});

const Command kKey("key", [](Driver& driver, Words& words, Json&) { Strike(driver, NextKey(words)); });

const Command kHold("hold", [](Driver& driver, Words& words, Json&) {
    const Key key = NextKey(words);
    Input::SetKey(key, true);
    driver.Wait(words.Next<float>());
    Input::SetKey(key, false);
});

bool LeadsAway(std::string_view path) {
    // Only the last part of the path counts, so "UIOption/Close" doesn't lead away but
    // "UIShop/BackButton" does. Without a slash, rfind gives npos, which plus 1 is 0, and the
    // whole path is the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return std::ranges::any_of(std::array{"Back", "Pause", "Option"},
                               [&](const char* word) { return name.find(word) != name.npos; });
}

const Command kMonkey("monkey", [](Driver& driver, Words& words, Json& answer) {
    // The tick count makes a later monkey in the same script play differently, while the same seed
    // at the same tick gives the same stream.
    RandomStream random(driver.Options().seed + Clock::Ticks());
    const auto anywhere = [&] { return Vec2{random.Value(), random.Value()} * Vec2(driver.Options().size); };
    int relaunches = 0;
    for (float left = words.Next<float>(); left > 0;) {
        const double start = Clock::UnscaledTime();
        auto buttons = UISystem::Get().VisibleWidgets();
        // Left to chance, it would spend its life leaving things and never see the end of a stage.
        const bool mayLeave = random.Range(0, 25) == 0;
        std::erase_if(buttons, [&](const WidgetReport& widget) {
            return !widget.tappable || (!mayLeave && LeadsAway(widget.path));
        });
        // Out of 100 rounds, about 60 tap a button, 15 tap anywhere, 7 drag and 18 strike a key.
        // With no button to tap, the first share falls to tapping anywhere.
        if (const int dice = random.Range(0, 100); dice < 60 && !buttons.empty()) {
            driver.Tap(buttons[random.Range(0, static_cast<int>(buttons.size()))].tapPoint);
        } else if (dice < 75) {
            driver.Tap(anywhere());
        } else if (dice < 82) {
            const Vec2 from = anywhere();
            Drag(driver, from, anywhere(), random.Range(2, 30));
        } else {
            const auto key = static_cast<Key>(random.Range(0, static_cast<int>(Key::Count)));
            if (mayLeave || key != Key::Escape) Strike(driver, key);
        }
        // Mostly hurried, now and then patient.
        driver.Wait(std::pow(random.Value(), 4.0f) * 2);
        // Counted before a relaunch, and the start is read anew each round, so what a relaunch
        // does to the clock uses up none of the time.
        left -= static_cast<float>(Clock::UnscaledTime() - start);
        if (!driver.IsRunning()) {
            driver.Relaunch();
            ++relaunches;
        }
    }
    answer["relaunches"] = relaunches;
});

}  // namespace
