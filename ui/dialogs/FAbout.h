#pragma once

#include "files/EditionConfig.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmAbout;
}

// The edition's product name, the program's version, the copyright line and the about text.
class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    TfrmAbout(const TEditionConfig& edition, const QString& programVersion, QWidget* parent = nullptr);
    ~TfrmAbout() override;

private:
    void FormCreate(const TEditionConfig& edition, const QString& programVersion);
    void editAboutClick();

    std::unique_ptr<Ui::TfrmAbout> m_ui;
};
