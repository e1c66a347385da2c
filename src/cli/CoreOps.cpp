/*
 * Registers the operations that act on the session's list directly: a strict IPv4 check, adding a
 * typed line, sorting by a column, and three ways of writing the rows. Each run lambda reads and
 * changes only session.editing, plus the last query's statuses for sort, so these operations
 * combine in one run in the order given. Unknown sort words are rejected by the check before any
 * operation of the run starts.
 */
#include "cli/Cli.h"

#include "clipboard/ClipboardLines.h"
#include "clipboard/CopyText.h"
#include "address/Ipv4.h"
#include "common/Errors.h"
#include "status/StatusSort.h"

#include <optional>
#include <ostream>
#include <string_view>
#include <utility>

namespace quornel::cli {

namespace {

// With no word or "whole" the whole rows are copied, and "addresses" picks addresses. Any other
// word falls to names, which can only be "names" because optionalWords admits nothing else.
CopyForm FormFromWord(const std::vector<std::string>& args)
{
    if (args.empty() || args[0] == "whole")
        return CopyForm::WholeRows;
    return args[0] == "addresses" ? CopyForm::Addresses : CopyForm::Names;
}

// The words of sort's keys; None when the word is none of them.
SortKey SortKeyFromWord(const std::string& word)
{
    // Linear lookup over five pairs; an unmatched word gives SortKey::None, which the check turns
    // into a usage message.
    static constexpr std::pair<std::string_view, SortKey> kWords[] = {
        {"address", SortKey::Address}, {"name", SortKey::Name}, {"ping", SortKey::Ping},
        {"players", SortKey::Players}, {"map", SortKey::Map},
    };
    for (const auto& [name, key] : kWords) {
        if (word == name)
            return key;
    }
    return SortKey::None;
}

} // namespace

void RegisterCoreOperations(OperationTable& table)
{
    table.Add({.name = "check-ip",
               .usage = "check-ip TEXT",
               .summary = "the strict IPv4 check; an error names the fault",
               .requiredArgs = 1,
               .run = [](Session&, const Invocation& inv) { ValidateIPAddress(inv.args[0]); }});
    table.Add({.name = "add",
               .usage = "add LINE",
               .summary = "adds LINE as if typed into the entry box and Enter pressed "
                          "(a LINE of several lines is pasted, each line a row)",
               .requiredArgs = 1,
               .run = [](Session& s, const Invocation& inv) {
                   // Text with several lines goes through the clipboard paste, so each line
                   // becomes a row and unresolved lines are reported on standard error instead of
                   // failing the operation.
                   if (HoldsSeveralLines(inv.args[0]))
                       return PasteText(s, inv.args[0]);
                   const AddResult result = AddTypedLine(s.editing, inv.args[0], s.resolver);
                   // A failed add is carried as an exception_ptr; rethrowing it ends the operation
                   // with the original error.
                   if (result.failure)
                       std::rethrow_exception(result.failure);
               }});
    table.Add({.name = "sort",
               .usage = "sort address|name|ping|players|map",
               .summary = "a click on that column's header (again: reverses); ping, players and map sort by the last query's answers (silent servers last)",
               .requiredArgs = 1,
               .run = [](Session& s, const Invocation& inv) {
                   const SortKey key = SortKeyFromWord(inv.args[0]);
                   // ping, players and map sort by status answers, so without a query earlier in
                   // the run there is nothing to sort by and the operation fails.
                   if (IsStatusKey(key) && !s.lastQuery)
                       throw QuornelError("sort: " + inv.args[0] + " needs an earlier 'query'");
                   std::optional<status::ResultsOrdering> ordering;
                   // An ordering is built from the last query whenever one exists, even for
                   // address or name; SortBy receives null only when no query has run.
                   if (s.lastQuery)
                       ordering.emplace(*s.lastQuery);
                   s.editing.SortBy(key, ordering ? &*ordering : nullptr);
               },
               .check = [](const Invocation& inv) {
                   // Runs before any operation, so run never sees a word that maps to None.
                   return SortKeyFromWord(inv.args[0]) != SortKey::None
                              ? std::string()
                              : "sort: unknown column '" + inv.args[0] + "' (address, name, ping, players or map)";
               }});
    table.Add({.name = "print",
               .usage = "print [whole|addresses|names]",
               .summary = "every row in that copy form, one a line",
               .optionalWords = {"whole", "addresses", "names"},
               .run = [](Session& s, const Invocation& inv) {
                   const CopyForm form = FormFromWord(inv.args);
                   std::string text;
                   // Rows are gathered into one string and written once; every row ends in a
                   // newline, the last included, and an empty list writes nothing.
                   for (size_t pos = 0; pos < s.editing.List().size(); ++pos) {
                       AppendRowText(text, s.editing.List().Address(pos), s.editing.List().Name(pos), form);
                       text.push_back('\n');
                   }
                   s.out << text;
               }});
    table.Add({.name = "list",
               .usage = "list",
               .summary = "every row: line number, TAB, address, TAB, name",
               .run = [](Session& s, const Invocation&) {
                   std::string text;
                   for (size_t pos = 0; pos < s.editing.List().size(); ++pos) {
                       // Each row gives its line number, address and name, separated by TABs, in
                       // list order.
                       text += s.editing.List().Line(pos);
                       text.push_back('\t');
                       text.append(s.editing.List().Address(pos));
                       text.push_back('\t');
                       text.append(s.editing.List().Name(pos));
                       text.push_back('\n');
                   }
                   s.out << text;
               }});
    table.Add({.name = "count",
               .usage = "count",
               .summary = "the number of rows",
               .run = [](Session& s, const Invocation&) { s.out << s.editing.List().size() << "\n"; }});
}

} // namespace quornel::cli
