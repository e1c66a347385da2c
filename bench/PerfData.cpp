// Writes the inputs of scripts/perf-compare.sh into a folder:
//   favorites.vdf  a ServerBrowser.vdf of N entries, laid out as the export writes it
//   paste.txt      the same rows as clipboard lines ("address<TAB>name", CR LF)
//   addresses.txt  the same addresses, one a line
// usage: quornel_perfdata N FOLDER

#include "BenchData.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using quornel::bench::BenchAddress;
using quornel::bench::BenchName;

// Owns one output file and an in-memory buffer that main appends text to; the buffer goes to disk
// in chunks of at least 1 MiB and finally in the destructor, so a file is complete only once its
// Output is destroyed.
class Output final {
public:
    // Binary mode keeps the CR LF line ends unchanged; a file that cannot be opened ends the
    // process with status 1 after perror names the path.
    explicit Output(const std::filesystem::path& path) : file_(std::fopen(path.string().c_str(), "wb"))
    {
        if (!file_) {
            std::perror(path.string().c_str());
            std::exit(1);
        }
    }
    ~Output()
    {
        Flush();
        std::fclose(file_);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    std::string& Text() { return text_; }
    void FlushIfFull()
    {
        // 1u << 20 is 1,048,576 bytes; text keeps accumulating until the buffer reaches that size,
        // so each flush but the last writes at least that much.
        if (text_.size() >= (1u << 20))
            Flush();
    }

private:
    void Flush()
    {
        // A short write ends the process with status 1.
        if (std::fwrite(text_.data(), 1, text_.size(), file_) != text_.size()) {
            std::perror("write");
            std::exit(1);
        }
        text_.clear();
    }

    std::FILE* file_;
    std::string text_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: quornel_perfdata N FOLDER\n");
        return 2;
    }
    // An N with no leading digits reads as 0, which writes only the VDF's opening and closing
    // braces and two empty text files.
    const uint64_t n = std::strtoull(argv[1], nullptr, 10);
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);

    Output vdf(folder / "favorites.vdf");
    Output paste(folder / "paste.txt");
    Output addresses(folder / "addresses.txt");
    // Opens the Filters and Favorites blocks; their two closing braces are appended after the
    // loop.
    vdf.Text() += "\"Filters\"\r\n{\r\n\t\"Favorites\"\r\n\t{\r\n";
    for (uint64_t i = 0; i < n; ++i) {
        const std::string address = BenchAddress(i);
        const std::string name = BenchName(i);
        std::string& v = vdf.Text();
        v += "\t\t\"";
        // Entry keys count from 1: row i=0 is written as "1".
        v += std::to_string(i + 1);
        v += "\"\r\n\t\t{\r\n\t\t\t\"name\"\t\t\"";
        // The VDF always gets a name, "CS Server" when BenchName is empty, while the paste line
        // below then drops the tab and name altogether.
        v += name.empty() ? std::string("CS Server") : name;
        v += "\"\r\n\t\t\t\"address\"\t\t\"";
        v += address;
        v += "\"\r\n\t\t\t\"gamedir\"\t\t\"cstrike\"\r\n\t\t}\r\n";
        std::string& p = paste.Text();
        p += address;
        if (!name.empty()) {
            p += '\t';
            p += name;
        }
        p += "\r\n";
        addresses.Text() += address;
        addresses.Text() += '\n';
        vdf.FlushIfFull();
        paste.FlushIfFull();
        addresses.FlushIfFull();
    }
    // No flush follows: vdf's destructor, run as main returns, writes this tail with whatever is
    // still buffered.
    vdf.Text() += "\t}\r\n}\r\n";
    return 0;
}
