#pragma once

#include <QtPlugin>

#include <functional>

class QWidget;

// What the browser-engine module offers. The module is loaded on first use (see WebViews), so a
// run that never shows a web page does not load the engine's libraries at start-up.
class IWebViewFactory
{
public:
    virtual ~IWebViewFactory() = default;
    // A read-only HTML view; its "document" property takes the HTML text. Links the user
    // follows go to openLink instead of being followed in the view.
    virtual QWidget* createHtmlView(QWidget* parent, std::function<void(const QString&)> openLink) = 0;
    // An embedded browser; its "url" property is the address it shows.
    virtual QWidget* createBrowser(QWidget* parent) = 0;
};

#define IWebViewFactory_iid "org.quorvex.WebViewFactory/1"
Q_DECLARE_INTERFACE(IWebViewFactory, IWebViewFactory_iid)
