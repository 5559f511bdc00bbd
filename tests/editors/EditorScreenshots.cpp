// Draws the poll editor and the theme editor with sample content and saves them as PNG files.
// Run under a display (scripts/screenshots-editors.sh uses Xvfb).
#include "files/ConnectionSettings.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"
#include "ui/dialogs/FPoll.h"
#include "ui/dialogs/FTheme.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QThread>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// Returns whether the picture was written and prints the result either way. The image format
// follows from the file name's suffix.
bool save(QWidget* widget, const QString& path)
{
    widget->show();
    widget->raise();
    widget->activateWindow();
    // Let the window system map and paint it before it is grabbed.
    for (int i = 0; i < 20; ++i) {
        // Twenty rounds with a 10 ms pause give the window about 200 ms; the events have to be
        // processed here because main never enters the application's event loop.
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    const bool ok = widget->grab().save(path);
    std::fprintf(stderr, "%s %s\n", ok ? "saved" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace

// Exits with 0 only when all three pictures were saved. The folder is the first argument, or the
// current one, and is created when missing.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s;
    QDir().mkpath(folder);

    HttpClient http;
    TConnectionSettings settings;
    settings.webserver = u"http://127.0.0.1:9"_s; // nothing is sent
    TSiteClients clients(http, settings);
    TPollService& service = clients.polls;

    // Each line is one theme in the form themeLine builds: 21 values joined by commas inside one
    // pair of quotes.
    QStringList themeLines = {
        u"\"1,Classic,1,#000000,#FFFFD9,#800000,Vote,#FBE299,#000000,Arial,15,#FBE299,#000000,Arial,15,#000000,"
        u"Arial,15,#000000,Arial,14\""_s,
        u"\"2,Ocean,2,#1F4E79,#EAF3FB,#2E75B6,Vote,#2E75B6,#FFFFFF,DejaVu Sans,16,#1F4E79,#FFFFFF,DejaVu Sans,12,"
        u"#1F4E79,DejaVu Serif,16,#203040,DejaVu Sans,13\""_s,
    };
    QStringList themeIds;

    TfrmPoll poll(clients, themeLines, themeIds);
    TPollRecord sample;
    sample.poll_id = u"1"_s;
    sample.poll_title = u"Lunch, \"today\" & tomorrow"_s;
    sample.poll_question = u"Where shall we eat?"_s;
    sample.poll_desc = u"The team lunch poll.\r\nVoting closes at noon."_s;
    sample.poll_width = 300;
    sample.poll_status = true;
    sample.poll_headervisible = true;
    sample.poll_footervisible = true;
    // The id of the second theme line, "Ocean".
    sample.theme_id = u"2"_s;
    sample.pollanswers = {u"Café Rouge"_s, u"Noodle bar"_s, u"Bring my own"_s};
    poll.loadPoll(sample);

    bool ok = save(&poll, folder + u"/poll-editor.png"_s);
    poll.findChild<QTabWidget*>(u"pgcMain"_s)->setCurrentIndex(1);
    // save stands before "&& ok" so that it runs even when an earlier picture failed.
    ok = save(&poll, folder + u"/poll-editor-theme.png"_s) && ok;

    // Declared after poll, so it is destroyed before the editor it refers to.
    TfrmTheme theme(service, poll, &poll);
    theme.loadTheme(1);
    ok = save(&theme, folder + u"/theme-editor.png"_s) && ok;
    return ok ? 0 : 1;
}
