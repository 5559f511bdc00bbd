#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// Web views for the windows: a read-only HTML view and an embedded browser. The browser engine
// lives in a module loaded on first use; without it the HTML view falls back to a plain text
// browser and the browser to a notice, so the windows still work.
namespace WebViews {

// Where a document comes from: the edition beside the program, or a server outside it.
enum class HtmlSource {
    Local,
    Remote, // no scripts, no navigation of its own, only http(s) links leave it
};

// A read-only HTML view; links the user follows open in the user's browser.
[[nodiscard]] QWidget* createHtmlView(QWidget* parent, HtmlSource source = HtmlSource::Local);
void setDocument(QWidget* view, const QString& html);
[[nodiscard]] QString document(const QWidget* view);

// An embedded browser.
[[nodiscard]] QWidget* createBrowser(QWidget* parent);
void setUrl(QWidget* browser, const QUrl& url);

// Why the engine module could not be loaded; empty when it was (or has not been tried).
[[nodiscard]] QString loadError();

} // namespace WebViews
