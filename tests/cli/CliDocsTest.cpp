// The manual page and the bash completion are written by hand: these tests
// catch an operation or option added to the command line but not to them.
#include "cli/Cli.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace quornel::cli {
namespace {

std::string ReadSourceFile(const std::string& relative)
{
    std::ifstream in(std::string(QUORNEL_TEST_DATA) + "/../../" + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A name as roff spells it ("-" as "\-"), escaped for a regular expression.
std::string RoffPattern(const std::string& name)
{
    std::string out;
    for (const char c : name)
        out += c == '-' ? std::string(R"(\\-)") : std::string(1, c);
    return out;
}

// The operations in the order --help lists them.
std::vector<const Operation*> Operations(const OperationTable& table)
{
    std::vector<const Operation*> found;
    std::istringstream usage(table.Usage());
    std::string line;
    while (std::getline(usage, line)) {
        std::smatch m;
        const Operation* op = std::regex_search(line, m, std::regex("^  ([a-z][a-z-]*)")) ? table.Find(m[1]) : nullptr;
        if (op)
            found.push_back(op);
    }
    return found;
}

TEST(CliDocs, ManualPageNamesEveryOperationAndOption)
{
    const std::string page = ReadSourceFile("data/man/quornel-cli.1");
    ASSERT_FALSE(page.empty());
    const OperationTable table = AllOperations();
    const auto operations = Operations(table);
    ASSERT_FALSE(operations.empty());
    for (const Operation* op : operations) {
        SCOPED_TRACE(op->name);
        // Each operation is the head of an item: ".B name", ".BI name ARGS" or ".BR name ...".
        EXPECT_TRUE(std::regex_search(page, std::regex("\n\\.(B|BI|BR) " + RoffPattern(op->name) + "( |\n)")));
        for (const OptionSpec& option : op->options)
            EXPECT_TRUE(std::regex_search(page, std::regex(RoffPattern("--" + option.name)))) << option.name;
    }
}

TEST(CliDocs, BashCompletionKnowsEveryOperationItsArgumentCountAndOptions)
{
    const std::string script = ReadSourceFile("data/completion/quornel-cli");
    ASSERT_FALSE(script.empty());
    const OperationTable table = AllOperations();
    for (const Operation* op : Operations(table)) {
        SCOPED_TRACE(op->name);
        EXPECT_NE(script.find("[" + op->name + "]=" + std::to_string(op->requiredArgs)), std::string::npos);
        for (const OptionSpec& option : op->options) {
            const std::string spelled = "--" + option.name + (option.takesValue ? "=" : "");
            std::smatch m;
            ASSERT_TRUE(std::regex_search(script, m, std::regex("\\[" + op->name + "\\]=\"([^\"]*)\"")));
            EXPECT_NE((" " + m[1].str() + " ").find(" " + spelled + " "), std::string::npos) << spelled;
        }
    }
}

} // namespace
} // namespace quornel::cli
