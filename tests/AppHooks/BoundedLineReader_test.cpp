/*
 * Feeds a reader with a limit of 8 bytes and compares the lines it gives, turned into plain
 * strings, with those expected. One test runs a table of cases; the other takes a single reader
 * through an overlong line, so its steps depend on their order.
 */
#include "AppHooks/BoundedLineReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

// Lines as "text" or "<too long>", for readable comparisons.
std::vector<std::string> shown(const std::vector<BoundedLineReader::Line>& lines) {
    std::vector<std::string> texts;
    for (const BoundedLineReader::Line& line : lines) {
        texts.push_back(line.tooLong ? "<too long>" : line.text);
    }
    return texts;
}

TEST(BoundedLineReaderTest, LinesComeWholeWhateverPiecesTheyArriveIn) {
    struct Case {
        const char* name;
        std::vector<std::string> pieces;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"one piece, two lines", {"quit\nedit a 1\n"}, {"quit", "edit a 1"}},
        {"a line cut in three", {"qu", "i", "t\n"}, {"quit"}},
        {"empty lines count", {"\n\nquit\n"}, {"", "", "quit"}},
        {"an unfinished line waits", {"quit\nedi", "t"}, {"quit"}},
        {"a line of exactly the limit", {"12345678\n"}, {"12345678"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case: the unfinished one leaves "edit" held, which would run into the next
        // case's line.
        BoundedLineReader reader(8);
        std::vector<BoundedLineReader::Line> lines;
        for (const std::string& piece : c.pieces) {
            for (BoundedLineReader::Line& line : reader.append(piece)) {
                lines.push_back(std::move(line));
            }
        }
        EXPECT_EQ(shown(lines), c.lines);
    }
}

// A line with no end in sight is told once and not held: what follows its end reads as before.
TEST(BoundedLineReaderTest, ALineOverTheLimitIsToldOnceAndNotHeld) {
    BoundedLineReader reader(8);
    EXPECT_EQ(shown(reader.append("quit\n12345")), std::vector<std::string>{"quit"});
    // Five held bytes and four more make 9, so the line is told before its newline comes.
    EXPECT_EQ(shown(reader.append("6789")), std::vector<std::string>{"<too long>"});
    EXPECT_EQ(reader.heldBytes(), 0U);
    const std::string flood(1 << 20, 'x');
    for (int i = 0; i < 64; ++i) {
        EXPECT_TRUE(reader.append(flood).empty());
        EXPECT_EQ(reader.heldBytes(), 0U);
    }
    // The "xx" still belongs to the dropped line, whose newline lets "quit" through.
    EXPECT_EQ(shown(reader.append("xx\nquit\n")), std::vector<std::string>{"quit"});
    // Limit passed and line ended in one piece: the newline adds no second line.
    EXPECT_EQ(shown(reader.append("123456789\n")), std::vector<std::string>{"<too long>"});
}

}  // namespace
}  // namespace quorvel::testing
