/*
 * Limits the owner's texts by characters and turns them to the side their script reads from. Line
 * edits get a validator for the length and a handler that sets the widget's direction; plain text
 * edits get a handler that changes the document's text option instead. Both handlers run once
 * during set-up, for text already present, and again on later changes. List rows are aligned once,
 * so align() must be called again after a row's text changes.
 */
#include "ui/widgets/OwnerText.h"

#include "service/WireText.h"

#include <QLineEdit>
#include <QListWidgetItem>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <QValidator>

namespace {

class CharacterLimit : public QValidator
{
public:
    // The parent owns the validator; a line edit does not take ownership in setValidator.
    CharacterLimit(int limit, QObject* parent)
        : QValidator(parent)
        , m_limit(limit)
    {
    }
    // Answers Invalid rather than Intermediate, so the line edit refuses input over the limit:
    // with a limit of 10, the eleventh character is not accepted.
    State validate(QString& input, int&) const override
    {
        return TWireText::characters(input) <= m_limit ? Acceptable : Invalid;
    }

private:
    int m_limit;
};

void followText(QLineEdit& edit, const QString& text)
{
    // An empty text has no direction of its own, so the field goes back to the one it inherits.
    if (text.isEmpty())
        edit.unsetLayoutDirection();
    else
        edit.setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

} // namespace

void OwnerText::setUp(QLineEdit& edit, int maxCharacters)
{
    // Two UTF-16 units at most per character; the validator holds the real limit.
    edit.setMaxLength(2 * maxCharacters);
    edit.setValidator(new CharacterLimit(maxCharacters, &edit));
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, [&edit](const QString& text) { followText(edit, text); });
    followText(edit, edit.text());
}

void OwnerText::setUp(QPlainTextEdit& edit)
{
    // An automatic direction orders the characters but leaves the text at the left edge: follow the
    // first strong character as the line edits do.
    const auto follow = [&edit] {
        QTextOption option = edit.document()->defaultTextOption();
        const bool rightToLeft = edit.toPlainText().isRightToLeft();
        // Without AlignAbsolute, Qt mirrors AlignRight in a right-to-left layout and the text
        // would land at the left.
        const Qt::Alignment alignment = rightToLeft ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeading;
        // Typing that keeps the same side leaves the document's option alone and causes no new
        // layout.
        if (option.alignment() != alignment) {
            option.setTextDirection(rightToLeft ? Qt::RightToLeft : edit.layoutDirection());
            option.setAlignment(alignment);
            edit.document()->setDefaultTextOption(option);
        }
    };
    QObject::connect(&edit, &QPlainTextEdit::textChanged, &edit, follow);
    follow();
}

void OwnerText::align(QListWidgetItem& item)
{
    if (item.text().isRightToLeft())
        item.setTextAlignment(Qt::AlignRight | Qt::AlignVCenter | Qt::AlignAbsolute);
}
