#pragma once

#include "common/Dialogs.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quornel::testing {

// Scripted answers, consumed in order; every request is recorded. A request
// without a scripted answer fails the test where it is made, and throws, so
// that nothing can hang: a guard that catches the throw and shows it in an
// error box cannot turn the failure into a pass. A box with only OK asks
// nothing and needs no script.
class FakeDialogs final : public Dialogs {
public:
    struct MessageBoxCall {
        std::string text, caption;
        unsigned flags;
    };
    struct InputCall {
        std::string caption, prompt, initial;
        int maxLength;
    };

    std::deque<DialogAnswer> answers;
    std::deque<std::optional<std::string>> inputs;
    std::deque<std::optional<std::string>> openFiles;
    std::deque<std::optional<std::string>> saveFiles;
    std::deque<std::optional<std::string>> folders;

    std::vector<MessageBoxCall> messageBoxes;
    std::vector<unsigned> beeps;
    std::vector<InputCall> inputCalls;
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
    std::vector<std::string> folderPrompts;

    DialogAnswer ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override
    {
        messageBoxes.push_back({text, caption, flags});
        if (mb::ButtonsOf(flags) == mb::Ok && answers.empty())
            return DialogAnswer::Ok; // a box with only OK needs no script
        return Next(answers, "message box: " + text);
    }
    void Beep(unsigned type) override { beeps.push_back(type); }
    std::optional<std::string> InputText(const std::string& caption, const std::string& prompt, const std::string& initial,
                                         int maxLength) override
    {
        inputCalls.push_back({caption, prompt, initial, maxLength});
        return Next(inputs, "input: " + caption);
    }
    std::optional<std::string> OpenFileName(const FileDialogRequest& request) override
    {
        openRequests.push_back(request);
        return Next(openFiles, "open dialog: " + request.title);
    }
    std::optional<std::string> SaveFileName(const FileDialogRequest& request) override
    {
        saveRequests.push_back(request);
        return Next(saveFiles, "save dialog: " + request.title);
    }
    std::optional<std::string> BrowseForFolder(const std::string& prompt, const std::string&) override
    {
        folderPrompts.push_back(prompt);
        return Next(folders, "folder browser: " + prompt);
    }

private:
    template <typename T>
    static T Next(std::deque<T>& queue, const std::string& what)
    {
        if (queue.empty()) {
            ADD_FAILURE() << "no scripted answer for " << what;
            throw std::logic_error("no scripted answer for " + what);
        }
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

} // namespace quornel::testing
