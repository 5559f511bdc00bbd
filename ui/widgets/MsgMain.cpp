/*
 * Sends each message through ask, which records it and then takes the answer from the first source
 * that has one: the queue, the auto-answer, or a real modal box. The state behind this is one
 * static object, so all callers share it and it lasts until changed or cleared.
 */
#include "ui/widgets/MsgMain.h"

#include <QApplication>
#include <QMessageBox>

namespace {

struct TestState
{
    QList<MsgMain::Answer> queued;
    bool autoAnswer = false;
    MsgMain::Answer autoValue = MsgMain::Answer::Ok;
    QList<MsgMain::Shown> shown;
};

TestState& state()
{
    static TestState s;
    return s;
}

QString title()
{
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Quorvex") : name;
}

} // namespace

MsgMain::Answer MsgMain::ask(QWidget* parent, Kind kind, const QString& text, bool withCancel)
{
    TestState& s = state();
    s.shown.append({kind, text});
    // Each call uses up one queued answer, even warning and information, which ignore it: with a
    // single Cancel queued, a warning followed by confirm leaves none for confirm.
    if (!s.queued.isEmpty())
        return s.queued.takeFirst();
    if (s.autoAnswer)
        return s.autoValue;

    const bool notice = kind == Kind::Information || kind == Kind::Question;
    QMessageBox box(notice ? QMessageBox::Information : QMessageBox::Warning, title(), text,
                    withCancel ? (QMessageBox::Ok | QMessageBox::Cancel) : QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::Ok);
    // Escape or closing the box counts as Cancel, so confirm and question then return false.
    if (withCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
}

void MsgMain::warning(QWidget* parent, const QString& text)
{
    ask(parent, Kind::Warning, text, false);
}

void MsgMain::information(QWidget* parent, const QString& text)
{
    ask(parent, Kind::Information, text, false);
}

bool MsgMain::confirm(QWidget* parent, const QString& text)
{
    return ask(parent, Kind::Confirmation, text, true) == Answer::Ok;
}

bool MsgMain::question(QWidget* parent, const QString& text)
{
    return ask(parent, Kind::Question, text, true) == Answer::Ok;
}

void MsgMain::setNextAnswer(Answer answer)
{
    state().queued.append(answer);
}

void MsgMain::setAutoAnswer(bool enabled, Answer answer)
{
    state().autoAnswer = enabled;
    state().autoValue = answer;
}

QList<MsgMain::Shown> MsgMain::shown()
{
    return state().shown;
}

QString MsgMain::lastText()
{
    return state().shown.isEmpty() ? QString() : state().shown.constLast().text;
}

void MsgMain::clearShown()
{
    // Unused queued answers go too, but the auto-answer setting stays as it was.
    state().shown.clear();
    state().queued.clear();
}
