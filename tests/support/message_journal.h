#pragma once

#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace fern::test {

// Adds a line to the journal of the running JournalTest; with none running (a prefab template woken
// outside a test, a component outliving its test) the line is dropped.
void Note(std::string line);

// An engine test whose components write what they receive, in the order it happens, into `lines` by Note.
class JournalTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::vector<std::string> lines;
};

}  // namespace fern::test
