#include "cli/Cli.h"

#include "clipboard/ClipboardLines.h"
#include "clipboard/CopyText.h"
#include "address/Ipv4.h"

#include <ostream>

namespace quornel::cli {

namespace {

CopyForm FormFromWord(const std::vector<std::string>& args)
{
    if (args.empty() || args[0] == "whole")
        return CopyForm::WholeRows;
    return args[0] == "addresses" ? CopyForm::Addresses : CopyForm::Names;
}

} // namespace

void RegisterCoreOperations(OperationTable& table)
{
    table.Add({"check-ip", "check-ip TEXT        the strict IPv4 check; an error names the fault", {}, 1, {},
               [](Session&, const Invocation& inv) { ValidateIPAddress(inv.args[0]); }});
    table.Add({"add", "add LINE             adds LINE as if typed into the entry box and Enter pressed\n"
                      "                       (a LINE of several lines is pasted, each line a row)",
               {}, 1, {},
               [](Session& s, const Invocation& inv) {
                   if (HoldsSeveralLines(inv.args[0]))
                       return PasteText(s, inv.args[0]);
                   const AddResult result = AddTypedLine(s.editing, inv.args[0], s.resolver);
                   if (result.failure)
                       std::rethrow_exception(result.failure);
               }});
    table.Add({"sort", "sort address|name    a click on that column's header (again: reverses)", {}, 1, {},
               [](Session& s, const Invocation& inv) {
                   s.editing.SortByColumn(inv.args[0] == "address" ? ColumnAddress : ColumnName);
               },
               [](const Invocation& inv) {
                   return inv.args[0] == "address" || inv.args[0] == "name" ? std::string()
                                                                            : "sort: unknown column '" + inv.args[0] + "' (address or name)";
               }});
    table.Add({"print", "print [whole|addresses|names]\n"
                        "                       every row in that copy form, one a line",
               {}, 0, {"whole", "addresses", "names"},
               [](Session& s, const Invocation& inv) {
                   const CopyForm form = FormFromWord(inv.args);
                   std::string text;
                   for (size_t pos = 0; pos < s.editing.List().size(); ++pos) {
                       AppendRowText(text, s.editing.List().Address(pos), s.editing.List().Name(pos), form);
                       text.push_back('\n');
                   }
                   s.out << text;
               }});
    table.Add({"list", "list                 every row: line number, TAB, address, TAB, name", {}, 0, {},
               [](Session& s, const Invocation&) {
                   std::string text;
                   for (size_t pos = 0; pos < s.editing.List().size(); ++pos) {
                       text += s.editing.List().Line(pos);
                       text.push_back('\t');
                       text.append(s.editing.List().Address(pos));
                       text.push_back('\t');
                       text.append(s.editing.List().Name(pos));
                       text.push_back('\n');
                   }
                   s.out << text;
               }});
    table.Add({"count", "count                the number of rows", {}, 0, {},
               [](Session& s, const Invocation&) { s.out << s.editing.List().size() << "\n"; }});
}

} // namespace quornel::cli
