/*
 * Turns a ZipErrorReport into text: a four-line form for the message box, joined by carriage
 * returns, and a one-line form for the command line. It also shows the two boxes the backup
 * commands use.
 */
#include "backup/ZipError.h"

#include "common/Translate.h"

namespace quornel {

namespace {

// Library messages may carry line breaks of their own; a CLI error stays one line.
std::string OneLine(std::string text)
{
    for (char& c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return text;
}

} // namespace

std::string ZipErrorBoxText(const ZipErrorReport& report)
{
    // Fill puts the fields in for %1 to %4 in order: name, number, message, additional text.
    return Fill(Tr("backup", "File : %1\rError# : %2\r%3\r%4"),
                {report.fileName, std::to_string(report.errorNumber), report.message, report.additionalText});
}

std::string ZipErrorLine(const ZipErrorReport& report)
{
    // OneLine runs over the whole joined line, so a library message such as "bad\nheader" prints
    // as "bad header".
    return OneLine("File : " + report.fileName + " | Error# : " + std::to_string(report.errorNumber) + " | " + report.message +
                   " | " + report.additionalText);
}

void ZipError(Dialogs& dialogs, const ZipErrorReport& report)
{
    dialogs.ShowMessageBox(ZipErrorBoxText(report), Tr("backup", "Error"), mb::IconError | mb::Ok);
}

bool UnZipCorruptZipHeader(Dialogs& dialogs)
{
    return dialogs.ShowMessageBox(Tr("backup", "Header error... (missing or corrupt)\r\rContinue?"), Tr("backup", "Information"),
                                  mb::YesNo | mb::IconInformation) == DialogAnswer::Yes;
}

} // namespace quornel
