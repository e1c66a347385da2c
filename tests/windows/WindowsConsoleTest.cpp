// quornel-cli on a Windows console: text outside ASCII shows as its
// characters whatever the console's code page, while a pipe gets the same
// UTF-8 bytes as on Linux.
#include "platform/StandardStreams.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>

namespace quornel {
namespace {

// "1.2.3.4 ; Сервер" listed and exported into "Файл.vdf" in a missing folder:
// a name on standard output, a message that names the file on standard error.
const std::wstring kName = L"\u0421\u0435\u0440\u0432\u0435\u0440";
const std::wstring kFile = L"\u0424\u0430\u0439\u043B.vdf";

// The command line of quornel-cli, run from the build folder.
std::wstring CommandLine(const std::wstring& folder)
{
    std::wstring program;
    for (const char c : std::string(QUORNEL_CLI_EXE))
        program.push_back(c == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return L"\"" + program + L"\" add \"1.2.3.4 ; " + kName + L"\" list export \"" + folder + L"\\missing\\" + kFile + L"\"";
}

// Runs quornel-cli with both its output streams on handle; its exit code.
DWORD RunCli(std::wstring command, HANDLE handle)
{
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = handle;
    startup.hStdError = handle;
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        ADD_FAILURE() << "quornel-cli did not start: " << ::GetLastError();
        return DWORD(-1);
    }
    EXPECT_EQ(::WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
    DWORD code = DWORD(-1);
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return code;
}

// An empty screen, the cursor at its top left.
void ClearScreen(HANDLE console)
{
    CONSOLE_SCREEN_BUFFER_INFO info = {};
    ASSERT_TRUE(::GetConsoleScreenBufferInfo(console, &info));
    DWORD written = 0;
    ::FillConsoleOutputCharacterW(console, L' ', static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y), {0, 0}, &written);
    ::SetConsoleCursorPosition(console, {0, 0});
}

// Every line of the console's screen, without the spaces that fill it.
std::wstring ScreenText(HANDLE console)
{
    CONSOLE_SCREEN_BUFFER_INFO info = {};
    if (!::GetConsoleScreenBufferInfo(console, &info))
        return L"(no screen: " + std::to_wstring(::GetLastError()) + L")";
    std::wstring text;
    for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
        std::vector<wchar_t> line(info.dwSize.X);
        DWORD read = 0;
        ::ReadConsoleOutputCharacterW(console, line.data(), static_cast<DWORD>(line.size()), {0, row}, &read);
        std::wstring part(line.data(), read);
        part.erase(part.find_last_not_of(L' ') + 1);
        text += part + L"\n";
    }
    return text;
}

std::string Narrow(const std::wstring& text)
{
    std::string bytes(static_cast<size_t>(::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
    return bytes;
}

class WindowsConsoleTest : public testing::TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        // A console of the test's own; the test's output stays where it goes.
        for (const DWORD which : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE})
            saved.push_back(::GetStdHandle(which));
        ::FreeConsole();
        ASSERT_TRUE(::AllocConsole()) << ::GetLastError();
        SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
        console = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(console, INVALID_HANDLE_VALUE);
    }
    void TearDown() override
    {
        if (console != INVALID_HANDLE_VALUE)
            ::CloseHandle(console);
        ::FreeConsole();
        const DWORD which[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
        for (size_t i = 0; i < saved.size(); ++i)
            ::SetStdHandle(which[i], saved[i]);
        TempFolderTest::TearDown();
    }

    std::vector<HANDLE> saved;
    HANDLE console = INVALID_HANDLE_VALUE;
};

TEST_F(WindowsConsoleTest, TextShowsAsItsCharactersWhateverTheConsolesCodePage)
{
    CONSOLE_SCREEN_BUFFER_INFO info = {};
    if (!::GetConsoleScreenBufferInfo(console, &info))
        GTEST_SKIP() << "the console has no screen to read back (Wine without a display)";
    // Lines wide enough for the temporary folder's path: none wraps.
    ASSERT_TRUE(::SetConsoleScreenBufferSize(console, {512, 100})) << ::GetLastError();
    EXPECT_NE(ConsoleBufferFor(console), nullptr);
    // A Russian Windows' console, and a Western one's.
    for (const UINT codePage : {866u, 850u}) {
        SCOPED_TRACE(codePage);
        ASSERT_TRUE(::SetConsoleOutputCP(codePage));
        ClearScreen(console);
        const DWORD code = RunCli(CommandLine(dir.wstring()), console);
        EXPECT_EQ(code, 1u);
        const std::wstring screen = ScreenText(console);
        // The console shows a TAB as spaces.
        EXPECT_NE(screen.find(L"1.2.3.4:27015"), std::wstring::npos) << Narrow(screen);
        EXPECT_NE(screen.find(kName), std::wstring::npos) << Narrow(screen);
        EXPECT_NE(screen.find(kFile), std::wstring::npos) << Narrow(screen);
        // The console's code page is the user's: left as it was.
        EXPECT_EQ(::GetConsoleOutputCP(), codePage);
    }
}

TEST_F(WindowsConsoleTest, APipeGetsTheUtf8BytesUnchanged)
{
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    ASSERT_TRUE(::CreatePipe(&readEnd, &writeEnd, &inherit, 1 << 16));
    ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    EXPECT_EQ(ConsoleBufferFor(writeEnd), nullptr);
    const DWORD code = RunCli(CommandLine(dir.wstring()), writeEnd);
    ::CloseHandle(writeEnd);
    std::string bytes;
    char chunk[4096];
    DWORD read = 0;
    while (::ReadFile(readEnd, chunk, sizeof chunk, &read, nullptr) && read > 0)
        bytes.append(chunk, read);
    ::CloseHandle(readEnd);
    EXPECT_EQ(code, 1u);
    // Line ends as on Linux, not "\r\n".
    EXPECT_NE(bytes.find("1\t1.2.3.4:27015\t" + Narrow(kName) + "\n"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find('\r'), std::string::npos) << bytes;
    EXPECT_NE(bytes.find(Narrow(kFile)), std::string::npos) << bytes;
}

} // namespace
} // namespace quornel
