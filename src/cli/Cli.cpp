/*
 * Parses the whole command line into invocations, each an operation with its options and
 * arguments, and then runs them in order on one Session. Parsing ends before anything runs, so a
 * usage error exits with 2 and no operation has run. Running stops at the first failure with exit
 * code 1. ReportedFailure means the operation already printed its error; any other std::exception
 * is printed here. --help and --version are answered only as the sole argument.
 */
#include "cli/Cli.h"

#include "Version.h"
#include "common/Errors.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace quornel::cli {

namespace {

bool StandardErrorIsTerminal()
{
#ifdef _WIN32
    // Descriptor 2 is standard error.
    return _isatty(2) != 0;
#else
    return isatty(2) != 0;
#endif
}

struct UsageError {
    std::string message;
};

// Each operation takes, in this order, its options, exactly requiredArgs arguments, then at most
// one optional word or number. The next argument must name an operation, so "restore --recover
// a.zip dir backup f z" yields two invocations.
std::vector<Invocation> Parse(const OperationTable& table, const std::vector<std::string>& args)
{
    if (args.empty())
        throw UsageError{"no operation given"};
    std::vector<Invocation> invocations;
    size_t i = 0;
    while (i < args.size()) {
        const Operation* op = table.Find(args[i]);
        if (!op)
            throw UsageError{"unknown operation '" + args[i] + "'"};
        Invocation inv;
        inv.name = op->name;
        ++i;
        // Options come right after the operation's name.
        while (i < args.size() && args[i].rfind("--", 0) == 0 && args[i].size() > 2) {
            const std::string word = args[i].substr(2);
            const size_t eq = word.find('=');
            const std::string name = word.substr(0, eq);
            const auto spec = std::find_if(op->options.begin(), op->options.end(), [&](const OptionSpec& o) { return o.name == name; });
            if (spec == op->options.end())
                throw UsageError{"unknown option '" + args[i] + "' for '" + op->name + "'"};
            // Whether a value is present must match the spec: "--recover=1" is refused, and so is
            // a value option given without "=".
            if (spec->takesValue != (eq != std::string::npos))
                throw UsageError{spec->takesValue ? "option '--" + name + "' needs a value" : "option '--" + name + "' takes no value"};
            const std::string value = eq == std::string::npos ? std::string() : word.substr(eq + 1);
            // A repeatable option collects its values joined by newlines, so "--x=a --x=b" gives
            // "a\nb"; a repeated non-repeatable one keeps the last value.
            if (spec->repeatable && inv.Has(name))
                inv.options[name] += "\n" + value;
            else
                inv.options[name] = value;
            ++i;
        }
        for (int n = 0; n < op->requiredArgs; ++n, ++i) {
            if (i >= args.size())
                throw UsageError{"'" + op->name + "' needs more arguments"};
            inv.args.push_back(args[i]);
        }
        // A listed optional word is tried before a number, and a number must be all digits, so
        // "-1" or an empty argument is left for the next operation.
        if (i < args.size() && std::find(op->optionalWords.begin(), op->optionalWords.end(), args[i]) != op->optionalWords.end())
            inv.args.push_back(args[i++]);
        else if (op->optionalNumber && i < args.size() && !args[i].empty() &&
                 std::all_of(args[i].begin(), args[i].end(), [](char c) { return c >= '0' && c <= '9'; }))
            inv.args.push_back(args[i++]);
        // Only invocations already parsed count, so the required operation must come earlier on
        // the line.
        if (!op->needsEarlier.empty() &&
            std::none_of(invocations.begin(), invocations.end(), [&](const Invocation& earlier) { return earlier.name == op->needsEarlier; }))
            throw UsageError{"'" + op->name + "' needs an earlier '" + op->needsEarlier + "'"};
        if (op->check) {
            const std::string problem = op->check(inv);
            if (!problem.empty())
                throw UsageError{problem};
        }
        invocations.push_back(std::move(inv));
    }
    return invocations;
}

// The text's words in lines that start with indent and end by column width,
// the first line continuing one that already has used columns.
std::string Wrap(const std::string& text, size_t used, size_t indent, size_t width)
{
    std::string out;
    size_t column = used;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // A line breaks only between words, so the first word and any word longer than the line
        // stay whole even past width.
        if (!out.empty() && column + 1 + word.size() > width) {
            out += '\n';
            out.append(indent, ' ');
            column = indent;
        } else if (!out.empty()) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
    }
    return out;
}

// An operation as --help lists it: its usage from the third column, the
// summary in a column of its own (on the next line when the usage reaches
// it), every line within a terminal's 80 columns.
std::string FormatUsage(const Operation& op)
{
    constexpr size_t kWidth = 80;
    constexpr size_t kUsageColumn = 2;
    constexpr size_t kUsageContinuation = 6;
    constexpr size_t kDescriptionColumn = 23;
    std::string text = std::string(kUsageColumn, ' ') + Wrap(op.usage, kUsageColumn, kUsageContinuation, kWidth);
    const size_t lastLine = text.rfind('\n');
    const size_t column = text.size() - (lastLine == std::string::npos ? 0 : lastLine + 1);
    // The usage "  backup FILE ZIP" ends at column 17 and gets 6 spaces to reach column 23. From
    // column 22 on, the summary moves to a new line, which keeps at least one space between the
    // two.
    if (column + 1 < kDescriptionColumn)
        text += std::string(kDescriptionColumn - column, ' ');
    else
        text += "\n" + std::string(kDescriptionColumn, ' ');
    return text + Wrap(op.summary, kDescriptionColumn, kDescriptionColumn, kWidth) + "\n";
}

} // namespace

const Operation* OperationTable::Find(const std::string& name) const
{
    // The search is linear, and the first operation with the name wins; the pointer stays valid
    // while the table is not changed.
    const auto it = std::find_if(operations_.begin(), operations_.end(), [&](const Operation& op) { return op.name == name; });
    return it == operations_.end() ? nullptr : &*it;
}

std::string OperationTable::Usage() const
{
    std::string text = "usage: quornel-cli OPERATION [ARGS]... [OPERATION [ARGS]...]...\n"
                       "       quornel-cli --help | --version\n"
                       "Runs the operations left to right on one list that starts empty.\n\n"
                       "operations:\n";
    for (const Operation& op : operations_)
        text += FormatUsage(op);
    text += "\nOptions belong to the operation they follow and come right after its name.\n";
    return text;
}

OperationTable AllOperations()
{
    // The order of registration is the order of the --help listing.
    OperationTable table;
    RegisterCoreOperations(table);
    RegisterFavoritesOperations(table);
    RegisterClipboardOperations(table);
    RegisterBackupOperations(table);
    RegisterImportOperations(table);
    RegisterSteamOperations(table);
    RegisterStatusOperations(table);
    RegisterFindOperations(table);
    return table;
}

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err, HostLookup& lookup,
           std::function<void(std::chrono::seconds)> sleep)
{
    const OperationTable table = AllOperations();
    // Anywhere else, "--help" would reach Parse and be refused as an unknown operation.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << table.Usage();
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << "quornel-cli " << kVersion << "\n";
        return 0;
    }
    std::vector<Invocation> invocations;
    try {
        invocations = Parse(table, args);
    } catch (const UsageError& e) {
        // The one fault, not the whole help: it would scroll the message away.
        err << "quornel-cli: " << e.message << "\nTry 'quornel-cli --help' for more information.\n";
        return 2;
    }
    Session session(in, out, err, lookup);
    // Only the real standard error attached to a terminal counts, so a stream handed in by a
    // caller never does.
    session.errIsTerminal = &err == &std::cerr && StandardErrorIsTerminal();
    session.sleep = sleep ? std::move(sleep) : [](std::chrono::seconds wait) { std::this_thread::sleep_for(wait); };
    // Operations see the whole run and, through step, the index of the current invocation; both
    // stay valid only during this loop.
    session.run = &invocations;
    for (const Invocation& inv : invocations) {
        session.step = static_cast<size_t>(&inv - invocations.data());
        try {
            // Find cannot return null here, because Parse built every invocation from an operation
            // it found in this same table.
            table.Find(inv.name)->run(session, inv);
        } catch (const ReportedFailure&) {
            // Output of the operations that already ran is flushed before the exit code is
            // returned.
            out.flush();
            return 1;
        } catch (const std::exception& e) {
            out.flush();
            err << "quornel-cli: " << e.what() << "\n";
            return 1;
        }
    }
    out.flush();
    return 0;
}

} // namespace quornel::cli
