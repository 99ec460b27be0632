#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

/// Fails any test during which an error was logged. A test that expects one takes it with a `Log::Capture`.
class LoggedErrorsFail : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : Log::Errors()) ADD_FAILURE() << "logged error: " << error;
        Log::ClearErrors();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<LoggedErrorsFail>().release());
    return RUN_ALL_TESTS();
}
