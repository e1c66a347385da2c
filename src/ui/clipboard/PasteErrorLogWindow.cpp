#include "ui/clipboard/PasteErrorLogWindow.h"

#include "clipboard/ErrorLog.h"
#include "ui/qt/QtText.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QTextCursor>
#include <QTextOption>
#include <QVBoxLayout>

namespace quornel::ui {

PasteErrorLogWindow::PasteErrorLogWindow(QWidget* owner) : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("PasteErrorLogWindow"));
    setWindowTitle(tr(kCaption));

    logEdit_ = new QPlainTextEdit(this);
    logEdit_->setObjectName(QStringLiteral("logEdit"));
    logEdit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Like a word-wrapping edit box: a word wider than the box breaks at its edge.
    logEdit_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    logEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    logEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(logEdit_);

    resize(kOuterWidth, kOuterHeight);
}

void PasteErrorLogWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr(kCaption));
}

void PasteErrorLogWindow::Show()
{
    show();
    raise();
    activateWindow();
}

std::string PasteErrorLogWindow::Text() const
{
    // The raw text keeps every character as typed; only the block breaks
    // become the CR LF the log is made of.
    QString text = logEdit_->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return FromQt(text);
}

void PasteErrorLogWindow::SetText(const std::string& text)
{
    QString value = ToQt(NormaliseLineBreaks(text));
    value.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    logEdit_->setPlainText(value);
}

void PasteErrorLogWindow::MoveCaretToEnd()
{
    QTextCursor cursor = logEdit_->textCursor();
    cursor.movePosition(QTextCursor::End);
    logEdit_->setTextCursor(cursor);
    logEdit_->ensureCursorVisible();
}

void PasteErrorLogWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    // The outer size counts the frame, which is known only now.
    const QSize frame = frameGeometry().size() - size();
    if (frame.width() > 0 || frame.height() > 0)
        resize(kOuterWidth - frame.width(), kOuterHeight - frame.height());
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(kOuterWidth / 2, kOuterHeight / 2));
    }
}

} // namespace quornel::ui
