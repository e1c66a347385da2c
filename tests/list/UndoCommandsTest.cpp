// Every command that changes the list, undone and redone through the
// session's history: the rows, their order, names and line numbers come back.
#include "address/AddressLine.h"
#include "clipboard/Paste.h"
#include "favorites/FavoritesImport.h"
#include "favorites/FavoritesReader.h"
#include "favorites/LastList.h"
#include "find/FoundToList.h"
#include "list/EditSession.h"
#include "status/StatusList.h"
#include "status/StatusResults.h"

#include "clipboard/ClipboardFakes.h"
#include "support/FakeDialogs.h"
#include "support/FakeHostLookup.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace quornel {
namespace {

namespace fs = std::filesystem;

using Rows = std::vector<std::tuple<std::string, std::string, std::string>>;

// Snapshots line number, address and name for each row in order. Selection is left out, so undo
// and redo are compared on these three columns only.
Rows RowsOf(const ServerList& list)
{
    Rows rows;
    for (size_t i = 0; i < list.size(); ++i)
        rows.emplace_back(list.Line(i), list.Address(i), list.Name(i));
    return rows;
}

// Builds a status in the Answered state that carries the given server name.
status::ServerStatus Answer(const std::string& name)
{
    status::ServerStatus answer;
    answer.state = status::ServerState::Answered;
    answer.name = name;
    return answer;
}

// Holds the fakes a command may use. lookup is declared before resolver because members are built
// in declaration order and resolver is constructed from lookup.
struct Tools {
    testing::FakeDialogs dialogs;
    testing::FakeHostLookup lookup;
    HostNameResolver resolver{lookup};
    testing::FakeClipboard clipboard;
};

// undoName is the text History().UndoName() must show after the command runs on this fixture.
struct Command {
    const char* name;
    // Runs the command on the session; the fixture gives what it needs.
    std::function<void(EditSession&, Tools&)> run;
    const char* undoName;
};

// Lets gtest print a parameter by its command name instead of dumping its bytes.
void PrintTo(const Command& command, std::ostream* out)
{
    *out << command.name;
}

// Parameterised by the command and by the sort applied before numbering, so every command is tried
// on unsorted, name-sorted and address-sorted rows.
class UndoCommandsTest : public ::testing::TestWithParam<std::tuple<Command, SortKey>> {
protected:
    void SetUp() override
    {
        ServerList& list = session.List();
        // Names out of order, one empty, line numbers with a gap (a removal's).
        const char* rows[][2] = {{"5.5.5.5:5", "echo"},  {"1.1.1.1:1", "delta"},   {"3.3.3.3:3", ""},
                                 {"4.4.4.4:4", "alpha"}, {"2.2.2.2:2", "charlie"}, {"6.6.6.6:6", "bravo"}};
        for (const auto& row : rows)
            list.AppendEntry(row[0], row[1]);
        if (const SortKey key = std::get<1>(GetParam()); key != SortKey::None)
            session.SortBy(key);
        list.NumberLines();
        // Selecting row 2 and then clearing the whole selection leaves exactly rows 1 and 3
        // selected. That gives the "remove 2 servers" and "rename 2 servers" cases their two rows.
        list.SetSelected(2, true);
        list.SelectAll(false);
        list.SetSelected(1, true);
        list.SetSelected(3, true);
    }

    EditSession session;
    Tools tools;
};

const Command kCommands[] = {
    {"AddTypedLine", [](EditSession& s, Tools& t) { AddTypedLine(s, "9.9.9.9:9 ; zulu", t.resolver); }, "add 1 server"},
    {"AddFillsName", [](EditSession& s, Tools& t) { AddTypedLine(s, "3.3.3.3:3 ; filled", t.resolver); }, "rename 1 server"},
    {"Paste",
     [](EditSession& s, Tools& t) {
         t.clipboard.text = "8.8.8.8:8 ; golf\r\n3.3.3.3:3 ; filled\r\n7.7.7.7:7 ; foxtrot\r\n8.8.8.8:8 ; again\r\n";
         PasteFromClipboard(s, t.resolver, t.clipboard, t.dialogs);
     },
     "add 2 servers"},
    {"RemoveSelected", [](EditSession& s, Tools&) { s.RemoveSelected(); }, "remove 2 servers"},
    {"RemoveSilent",
     [](EditSession& s, Tools&) {
         // Four rows get a default status and two answer, and four removals are expected, so the
         // selection after SelectSilentRows is exactly the silent rows.
         status::StatusResults results;
         for (const char* address : {"2.2.2.2:2", "3.3.3.3:3", "4.4.4.4:4", "5.5.5.5:5"})
             results.Set(address, status::ServerStatus{});
         results.Set("1.1.1.1:1", Answer("one"));
         results.Set("6.6.6.6:6", Answer("six"));
         status::SelectSilentRows(s.List(), results);
         s.RemoveSelected();
     },
     "remove 4 servers"},
    {"Clear",
     [](EditSession& s, Tools& t) {
         // The queued Yes answers the confirmation that ClearList asks for.
         t.dialogs.answers.push_back(DialogAnswer::Yes);
         s.ClearList(t.dialogs);
     },
     "clear the list"},
    {"MultiRename",
     [](EditSession& s, Tools& t) {
         // The queued Yes and the queued text answer, in that order, the dialogs RenameSelected
         // raises.
         t.dialogs.answers.push_back(DialogAnswer::Yes);
         t.dialogs.inputs.emplace_back("new name");
         s.RenameSelected(t.dialogs);
     },
     "rename 2 servers"},
    {"Load", [](EditSession& s, Tools&) { LoadFavoritesFile(QUORNEL_TEST_DATA "/favorites/merge_into_list.vdf", s); }, "add 2 servers"},
    {"Import", [](EditSession& s, Tools&) { ImportFavoritesFile(QUORNEL_TEST_DATA "/favorites/merge_into_list.vdf", s, false); },
     "add 2 servers"},
    {"TakeNames",
     [](EditSession& s, Tools&) {
         status::StatusResults results;
         results.Set("3.3.3.3:3", Answer("from server"));
         results.Set("5.5.5.5:5", Answer("echo 2"));
         status::TakeServerNames(s.List(), results, false);
     },
     "rename 2 servers"},
    {"AddFound",
     [](EditSession& s, Tools&) {
         // b, named "known", is expected to match a row already in the list, so only a is added
         // and the step is "add 1 server".
         find::FoundServer a, b;
         a.endpoint = {0x0a000001, 27015};
         a.name = "found";
         b.endpoint = {0x01010101, 1};
         b.name = "known";
         const find::FoundServer servers[] = {a, b};
         AddFoundServers(s, servers);
     },
     "add 1 server"},
    {"BringBackLastList",
     [](EditSession& s, Tools&) {
         ServerList kept;
         kept.AppendEntry("10.0.0.1:1", "kept one");
         kept.AppendEntry("4.4.4.4:4", "kept four");
         const fs::path path = fs::temp_directory_path() / ("quornel-undo-" + std::to_string(::getpid()) + ".vdf");
         WriteLastList(path.string(), kept);
         BringBackLastList(s, path.string());
         fs::remove(path);
     },
     "add 1 server"},
};

// The Edit scope around the command makes it one history step. ASSERT_NE ensures the command
// changed something, so a no-op cannot pass. Two undo/redo rounds show the step can be replayed
// repeatedly, and after the final redo nothing is left to redo.
TEST_P(UndoCommandsTest, UndoneAndRedoneGivesBackTheSameRows)
{
    const Command& command = std::get<0>(GetParam());
    const Rows before = RowsOf(session.List());
    {
        EditSession::Edit edit(session);
        command.run(session, tools);
    }
    const Rows after = RowsOf(session.List());
    ASSERT_NE(after, before);
    EXPECT_EQ(session.History().UndoName(), command.undoName);

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(session.Undo());
        EXPECT_EQ(RowsOf(session.List()), before) << "undo, round " << round;
        EXPECT_EQ(session.History().RedoName(), command.undoName);
        ASSERT_TRUE(session.Redo());
        EXPECT_EQ(RowsOf(session.List()), after) << "redo, round " << round;
    }
    EXPECT_FALSE(session.Redo());
}

// Test names join the command name and a sort label, for example "PasteByName".
INSTANTIATE_TEST_SUITE_P(EveryCommand, UndoCommandsTest,
                         ::testing::Combine(::testing::ValuesIn(kCommands),
                                            ::testing::Values(SortKey::None, SortKey::Name, SortKey::Address)),
                         [](const auto& info) {
                             const SortKey key = std::get<1>(info.param);
                             const char* sort = key == SortKey::None ? "Unsorted" : key == SortKey::Name ? "ByName" : "ByAddress";
                             return std::string(std::get<0>(info.param).name) + sort;
                         });

} // namespace
} // namespace quornel
