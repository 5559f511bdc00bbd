// The yardstick: a bare Qt window that makes the same two requests with libcurl (connection test,
// poll list) and shows the rows in a plain list.
// Usage: bare_coldstart URL DB_PASSWORD EXPECTED_ROWS [START_DELAY_MS]
// START_DELAY_MS: wait this long after creating the window before the requests, as the program's
// start-up timer does.
#include "service/WireCodec.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>
#include <QTreeWidget>

#include <cstdlib>
#include <curl/curl.h>

namespace {

// libcurl may deliver a reply in several pieces, so each is appended; a return value other than
// the full count would abort the transfer.
size_t collect(char* data, size_t size, size_t count, void* out)
{
    static_cast<QByteArray*>(out)->append(data, static_cast<qsizetype>(size * count));
    return size * count;
}

// Sends one signed request on the shared handle. The body is built before the headers because the
// authentication value is computed over it. A transport failure returns BAD, which the caller
// cannot take for a valid reply.
QByteArray post(CURL* curl, const QByteArray& url, const QByteArray& key, int action)
{
    const QByteArray boundary = MultipartBoundary(QDateTime::currentDateTime());
    const QByteArray body = BuildMultipartBody({{"action", QByteArray::number(action)}, {"end", {}}}, boundary);
    const QByteArray auth =
        "X-Quorvex-Auth: " + AuthHeaderValue(key, AuthTimestamp(QDateTime::currentMSecsSinceEpoch() * 1000), body);
    const QByteArray type = "Content-Type: multipart/form-data; boundary=" + boundary;
    curl_slist* headers = curl_slist_append(nullptr, type.constData());
    headers = curl_slist_append(headers, auth.constData());
    QByteArray reply;
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(headers);
    return code == CURLE_OK ? reply : QByteArray("BAD");
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4 && argc != 5)
        return 64;
    QApplication app(argc, argv);
    const QByteArray url = QByteArray(argv[1]) + "/pollactions.php";
    const QByteArray key = argv[2];
    const int expected = std::atoi(argv[3]);
    const int delayMs = argc == 5 ? std::atoi(argv[4]) : 0;

    QTreeWidget list;
    list.setColumnCount(3);
    list.resize(840, 587);
    list.show();

    // The timer fires only once exec runs; the locals captured by reference are still alive then,
    // since main has not returned.
    QTimer::singleShot(delayMs, [&] {
        CURL* curl = curl_easy_init();
        if (post(curl, url, key, 1) != "OK")
            std::_Exit(2);
        const QByteArray reply = post(curl, url, key, 5);
        QList<QTreeWidgetItem*> items;
        for (QByteArray record : reply.split('^')) {
            if (record == "OK")
                break;
            // Strips the outer quotes, then splits at the commas: "7","A","B","Y" becomes 7", "A",
            // "B" and "Y, which is why the last field loses only its first character below.
            record.chop(1);
            const QList<QByteArray> fields = record.mid(1).split(',');
            // BAD, or another record with fewer than four fields, ends here with status 3.
            if (fields.size() < 4)
                std::_Exit(3);
            items.append(new QTreeWidgetItem(QStringList{QString::fromLatin1(fields[1].chopped(1).mid(1)),
                                                         QString::fromLatin1(fields[2].chopped(1).mid(1)),
                                                         QString::fromLatin1(fields[3].mid(1))}));
        }
        list.addTopLevelItems(items);
        // Lets the list paint the new rows before the process ends, so drawing counts in the
        // measured time.
        QCoreApplication::processEvents();
        // Leaves without running destructors, so teardown is not timed. Status 0 needs exactly the
        // expected number of rows.
        std::_Exit(items.size() == expected ? 0 : 3);
    });
    return QApplication::exec();
}
