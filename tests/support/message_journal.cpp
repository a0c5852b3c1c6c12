/*
 * Routes notes to the running test through one static pointer, set once the engine fixture is up
 * and cleared before it is torn down, so notes made during teardown are dropped.
 */
#include "tests/support/message_journal.h"

#include <utility>

namespace fern::test {

namespace {

std::vector<std::string>*& OpenJournal() {
    static std::vector<std::string>* journal = nullptr;
    return journal;
}

}  // namespace

void Note(std::string line) {
    if (std::vector<std::string>* journal = OpenJournal()) journal->push_back(std::move(line));
}

void JournalTest::SetUp() {
    EngineTest::SetUp();
    OpenJournal() = &lines;
}

void JournalTest::TearDown() {
    OpenJournal() = nullptr;
    EngineTest::TearDown();
}

}  // namespace fern::test
