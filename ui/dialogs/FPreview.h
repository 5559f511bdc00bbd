#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmPreview;
}

// A poll's page or its results page in an embedded browser.
class TfrmPreview : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPreview(QWidget* parent = nullptr);
    ~TfrmPreview() override;

    // The page to show; the browser goes there when the window is shown.
    void setAddress(const QString& address);
    [[nodiscard]] QString address() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnOkClick();

    std::unique_ptr<Ui::TfrmPreview> m_ui;
    QWidget* m_browser = nullptr;
    bool m_navigated = false;
};
