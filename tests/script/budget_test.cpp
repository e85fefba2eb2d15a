#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "script_fixture.h"

namespace umo {
namespace {

using test::ScriptTest;

constexpr Instruction kMoveX{op_code("move_x"), 0, 1, 0, 0};  // object 0 by +0.01 in x
constexpr Instruction kNothing{0, 0, 0, 0, 0};
constexpr int64_t kBudget = TCompiler::kRunBudget;

int64_t moves(const TObjekt& o) {
    return std::llround(o.pos[0] * 100);
}

int64_t count_of(const std::string& text, const std::string& part) {
    int64_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class Budget : public ScriptTest {
  protected:
    // Script k runs script k + 1 twice; the last one moves object 0. Without
    // a bound on the work a run of the first moves it 2^(depth - 1) times.
    int32_t add_fan_out(int32_t depth) {
        const auto first = static_cast<int32_t>(world.skripte.size());
        for (int32_t k = 0; k + 1 < depth; ++k) {
            add_script({{op_code("run_script"), first + k + 1, 0, 0, 0},
                        {op_code("run_script"), first + k + 1, 0, 0, 0}});
        }
        add_script({kMoveX});
        return first;
    }
    // A script of n instructions that do nothing, then a move.
    int32_t add_long(int64_t n) {
        std::vector<Instruction> code(static_cast<size_t>(n), kNothing);
        code.push_back(kMoveX);
        return add_script(std::move(code));
    }
};

TEST_F(Budget, FanningOutStopsWithinTheBudgetAndTheNextRunHasItAgain) {
    // 2^19 moves, about a million instructions, without a budget.
    const int32_t top = add_fan_out(20);
    compiler.run(top);
    const int64_t first = moves(objekt(0));
    EXPECT_GT(first, kBudget / 4);
    EXPECT_LT(first, kBudget);
    compiler.run(top);
    EXPECT_EQ(moves(objekt(0)), 2 * first);
}

TEST_F(Budget, AScriptThatRunsItselfTwiceEnds) {
    const int32_t self = add_script(
        {kMoveX, {op_code("run_script"), 0, 0, 0, 0}, {op_code("run_script"), 0, 0, 0, 0}});
    ASSERT_EQ(self, 0);
    compiler.run(self);
    const int64_t first = moves(objekt(0));
    EXPECT_GT(first, kBudget / 4);
    EXPECT_LT(first, kBudget);
}

TEST_F(Budget, AScriptRunsToItsEndWhateverItsLength) {
    // From outside, and nested once: neither is work that nesting multiplies.
    const int32_t plain = add_long(3 * kBudget);
    compiler.run(plain);
    EXPECT_EQ(moves(objekt(0)), 1);
    compiler.run(add_script({{op_code("run_script"), plain, 0, 0, 0}, kMoveX}));
    EXPECT_EQ(moves(objekt(0)), 3);
}

TEST_F(Budget, NestedRunsSpendTheBudgetAndTheLevelsOwnInstructions) {
    // The inner script takes a quarter of the budget a run; the level holds
    // kBudget / 4 + 7 instructions, so five runs fit and the sixth is cut
    // before its move. The outer script's own move after them still runs.
    const int32_t inner = add_long(kBudget / 4 - 1);
    std::vector<Instruction> outer(6, Instruction{op_code("run_script"), inner, 0, 0, 0});
    outer.push_back({op_code("move_y"), 0, 1, 0, 0});
    ::testing::internal::CaptureStderr();
    compiler.run(add_script(std::move(outer)));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(moves(objekt(0)), 5);
    EXPECT_EQ(std::lround(objekt(0).pos[1] * 100), 1);
}

TEST_F(Budget, ASpentBudgetIsNotedOnceOnStandardError) {
    const int32_t within = add_long(10);
    const int32_t top = add_fan_out(20);
    ::testing::internal::CaptureStderr();
    compiler.run(within);
    const std::string quiet = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(quiet, "");
    ::testing::internal::CaptureStderr();
    for (int frame = 0; frame < 3; ++frame) compiler.run(top);
    const std::string noted = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(
        count_of(noted, "script " + std::to_string(top) + ": more than 100000 instructions beyond"),
        1)
        << noted;
    EXPECT_EQ(count_of(noted, "\n"), 1) << noted;
}

}  // namespace
}  // namespace umo
