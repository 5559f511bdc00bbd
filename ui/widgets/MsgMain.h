#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The program's one way to show a message. Tests queue answers (or switch to auto-answer) so
// that no box blocks them; every text shown is also recorded for them to read.
class MsgMain
{
public:
    enum class Kind {
        Warning,
        Information,
        Confirmation,
        Question,
    };
    enum class Answer {
        Ok,
        Cancel,
    };
    struct Shown
    {
        Kind kind;
        QString text;
    };

    // A warning with an OK button.
    static void warning(QWidget* parent, const QString& text);
    // A notice with an OK button.
    static void information(QWidget* parent, const QString& text);
    // A warning with OK and Cancel; true only when the user chose OK.
    static bool confirm(QWidget* parent, const QString& text);
    // A question (information icon) with OK and Cancel; true only when the user chose OK.
    static bool question(QWidget* parent, const QString& text);

    // Test seams.
    static void setNextAnswer(Answer answer);
    static void setAutoAnswer(bool enabled, Answer answer = Answer::Ok);
    static QList<Shown> shown();
    static QString lastText();
    static void clearShown();

private:
    static Answer ask(QWidget* parent, Kind kind, const QString& text, bool withCancel);
};
