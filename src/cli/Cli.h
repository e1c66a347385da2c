#pragma once

#include "address/AddressLine.h"
#include "address/HostLookup.h"
#include "list/EditSession.h"
#include "status/StatusResults.h"

#include <chrono>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quornel::cli {

struct Invocation;

// The state that the operations of one run share: one list that starts empty,
// as in a freshly opened window.
struct Session {
    explicit Session(std::istream& in, std::ostream& out, std::ostream& err, HostLookup& lookup)
        : in(in), out(out), err(err), lookup(lookup), resolver(lookup)
    {
    }
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    HostLookup& lookup;
    EditSession editing;
    HostNameResolver resolver;
    // The statuses of the run's last query, by address.
    std::optional<status::StatusResults> lastQuery;
    // Waits between a watch's rounds; the thread sleeps unless a test gives another.
    std::function<void(std::chrono::seconds)> sleep;
    // Whether err is a terminal (progress lines are written there only then).
    bool errIsTerminal = false;
    // The run's operations and the one running, for one that looks ahead.
    const std::vector<Invocation>* run = nullptr;
    size_t step = 0;
};

// One parsed operation: its options (name without "--" to value, "" for a flag)
// and its other arguments.
struct Invocation {
    std::string name;
    std::map<std::string, std::string> options;
    std::vector<std::string> args;

    bool Has(const std::string& option) const { return options.count(option) != 0; }
    std::string Option(const std::string& option, const std::string& fallback) const
    {
        const auto it = options.find(option);
        return it == options.end() ? fallback : it->second;
    }
};

struct OptionSpec {
    std::string name;      // without "--"
    bool takesValue = false; // --name=VALUE
    // Given more than once, its values are kept, joined by newlines.
    bool repeatable = false;
};

// An entry of the table, written with designated initialisers; what is left
// out keeps the default below.
struct Operation {
    std::string name;
    std::string usage;   // e.g. "add LINE"
    std::string summary; // what it does; --help wraps it into the description column
    std::vector<OptionSpec> options = {};
    int requiredArgs = 0;
    // Words one optional argument may be (it is taken only when it is one of them).
    std::vector<std::string> optionalWords = {};
    std::function<void(Session&, const Invocation&)> run;
    // Checks the arguments before anything runs; returns a usage message when they are wrong.
    std::function<std::string(const Invocation&)> check = {};
    // An operation that must come earlier in the run; otherwise a usage error.
    std::string needsEarlier = {};
    // Takes one more argument when it is a number (digits only), e.g. "restore-favourites FILE [N]".
    bool optionalNumber = false;
};

// Thrown by an operation that has already printed its errors: the run ends with exit 1.
class ReportedFailure : public std::exception {
};

class OperationTable {
public:
    void Add(Operation operation) { operations_.push_back(std::move(operation)); }
    const Operation* Find(const std::string& name) const;
    std::string Usage() const;

private:
    std::vector<Operation> operations_;
};

void RegisterCoreOperations(OperationTable& table);
void RegisterFavoritesOperations(OperationTable& table);
void RegisterClipboardOperations(OperationTable& table);
void RegisterBackupOperations(OperationTable& table);
void RegisterImportOperations(OperationTable& table);
void RegisterSteamOperations(OperationTable& table);
void RegisterStatusOperations(OperationTable& table);
void RegisterFindOperations(OperationTable& table);

OperationTable AllOperations();

// The code page that the servers' texts that are not UTF-8 are read in:
// --codepage=NAME's, else (also for --codepage=auto) the one of the user's
// language (LC_ALL, LC_MESSAGES, LANG; Windows: the interface's language).
std::string CodePageOption(const Invocation& inv);
// A usage message when --codepage names no code page offered; empty otherwise.
std::string CheckCodePageOption(const Invocation& inv);
// --codepage=NAME's entry in an operation's options.
OptionSpec CodePageOptionSpec();

// The paste of text as if it were on the clipboard; the lines whose host did
// not resolve go to standard error.
void PasteText(Session& session, std::string text);

// Runs quornel-cli; returns the exit code. sleep, when given, stands in for
// the waits between a watch's rounds.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err, HostLookup& lookup,
           std::function<void(std::chrono::seconds)> sleep = {});

} // namespace quornel::cli
