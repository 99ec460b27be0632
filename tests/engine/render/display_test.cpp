/*
 * Checks wrapping at a width of 10: "three four" fits exactly, "lines apart" at 11 breaks at its
 * space, and a longer word is cut every 10 characters.
 */
#include "engine/render/display.h"

#include <gtest/gtest.h>

namespace {

TEST(StartupFault, ItsTextIsWrappedAtSpacesAndALongPathIsCut) {
    const struct {
        std::string_view text;
        std::string_view wrapped;
    } cases[] = {
        {"short", "short"},
        {"one two three four", "one two\nthree four"},
        {"kept\n\nlines apart", "kept\n\nlines\napart"},
        {"at /a/very/long/path/with/no/space", "at\n/a/very/lo\nng/path/wi\nth/no/spac\ne"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WrapForWindow(c.text, 10), c.wrapped) << c.text;
}

}  // namespace
