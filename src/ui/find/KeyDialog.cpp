/*
 * Asks for a Steam Web API key: the key box hides its text unless its trailing eye action is
 * checked, and accept lets the dialog close only when the trimmed text passes LooksLikeWebApiKey,
 * else it shows the hidden problem label. SetNoKeyring rewrites the explanation and the OK
 * button's text for a key kept for this run only. Key gives the trimmed text the caller reads once
 * the dialog was accepted.
 */
#include "ui/find/KeyDialog.h"

#include "find/WebApiSource.h"
#include "ui/qt/QtText.h"
#include "ui/widgets/Pictures.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quornel::ui {

namespace {

// The eye of the key box's "show the key" button.
QIcon ShowKeyPicture(const QWidget& box)
{
    // The eye is drawn one line of the box's text high.
    return QIcon(WatchMark(box.fontMetrics().height()));
}

} // namespace

KeyDialog::KeyDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("keyDialog"));
    setWindowTitle(tr("Steam Web API key"));
    auto* layout = new QVBoxLayout(this);
    auto* where = new QLabel(tr("Finding servers through the Steam Web API needs your own key. Steam gives one to every "
                                "Steam account on this page:"),
                             this);
    where->setWordWrap(true);
    layout->addWidget(where);
    // The link on a line of its own, never wrapped: it reads and copies whole.
    auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(QString::fromLatin1(kKeyPage)), this);
    link->setObjectName(QStringLiteral("keyPageLabel"));
    link->setTextFormat(Qt::RichText);
    link->setOpenExternalLinks(true);
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    layout->addWidget(link);
    // why_ is kept so that SetNoKeyring can replace this text later.
    auto* why = why_ = new QLabel(tr("Steam's terms forbid sharing a key, so Quornel brings none. The key is kept in the "
                              "system's keyring and never shown or written to a file."),
                           this);
    why->setObjectName(QStringLiteral("keyWhyLabel"));
    why->setWordWrap(true);
    layout->addWidget(why);
    keyEdit_ = new QLineEdit(this);
    keyEdit_->setObjectName(QStringLiteral("keyEdit"));
    keyEdit_->setEchoMode(QLineEdit::Password);
    keyEdit_->setPlaceholderText(tr("32 letters and digits"));
    // The key typed, shown on request to check it against Steam's page.
    showKey_ = keyEdit_->addAction(ShowKeyPicture(*keyEdit_), QLineEdit::TrailingPosition);
    showKey_->setObjectName(QStringLiteral("showKeyAction"));
    showKey_->setCheckable(true);
    showKey_->setToolTip(tr("show the key"));
    // The tooltip follows the state, so it names what the next click does.
    connect(showKey_, &QAction::toggled, this, [this](bool shown) {
        keyEdit_->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        showKey_->setToolTip(shown ? tr("hide the key") : tr("show the key"));
    });
    layout->addWidget(keyEdit_);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("keyProblemLabel"));
    // Hidden until accept finds a text that cannot be a key.
    problem_->hide();
    layout->addWidget(problem_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &KeyDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &KeyDialog::reject);
    layout->addWidget(buttons);
    // The width is fixed at 420; the height is what the wrapped labels need at that width.
    resize(420, sizeHint().height());
}

void KeyDialog::SetNoKeyring(const QString& why)
{
    why_->setText(tr("Steam's terms forbid sharing a key, so Quornel brings none. No keyring answered (%1): the key can be "
                     "kept for this run only, and is asked for again at the next start. It is never shown or written to a file.")
                      .arg(why));
    // Without a keyring the OK button names what accepting does.
    ok_->setText(tr("keep for this run only"));
}

QString KeyDialog::Key() const
{
    // Blanks at either end, which a copy from a web page may carry, are dropped both for the check
    // and for the caller.
    return keyEdit_->text().trimmed();
}

void KeyDialog::accept()
{
    if (!find::LooksLikeWebApiKey(FromQt(Key()))) {
        // The key itself is never repeated, not even here.
        problem_->setText(tr("That is not a Steam Web API key: it has 32 letters and digits."));
        problem_->show();
        // Returning without QDialog::accept keeps the dialog open for another try.
        return;
    }
    QDialog::accept();
}

} // namespace quornel::ui
