/*
 * Checks that copies of a CancellationSource and the tokens taken from them see one shared
 * cancelled state, and that a token without a source can't be cancelled.
 */
#include <gtest/gtest.h>

#include "platform/runtime/tasks/cancellation.h"

namespace riposte::runtime {
namespace {

TEST(Cancellation, TokensShareTheStateOfTheirSource) {
    CancellationSource source;
    const CancellationSource copy = source;
    const CancellationToken token = copy.Token();
    // Captured by value, as a waiting condition would keep it.
    const auto condition = [token] { return token.IsCancelled(); };
    EXPECT_TRUE(token.CanBeCancelled());
    EXPECT_FALSE(condition());
    // Cancelling the original reaches the token obtained through the copy, and the one inside the
    // lambda.
    source.Cancel();
    EXPECT_TRUE(copy.IsCancelled());
    EXPECT_TRUE(token.IsCancelled());
    EXPECT_TRUE(condition());
}

TEST(Cancellation, ADefaultTokenIsNeverCancelled) {
    const CancellationToken token;
    EXPECT_FALSE(token.CanBeCancelled());
    EXPECT_FALSE(token.IsCancelled());
}

}  // namespace
}  // namespace riposte::runtime
