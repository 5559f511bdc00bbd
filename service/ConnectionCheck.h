#pragma once

#include "files/ConnectionSettings.h"
#include "service/PollService.h"

#include <QList>
#include <QString>

// The Settings dialog's connection test: one signed status request (action 20) and what its
// outcome says about each link of the chain from this computer to the database, in order. The
// first link that fails carries the cause and what to do; the ones after it are not checked.
struct TCheckStep
{
    enum State {
        Passed,
        Failed,
        NotChecked,
    };
    QString name;
    State state = NotChecked;
    QString detail;
};

struct TConnectionReport
{
    QList<TCheckStep> steps;
    bool ok = false;
    TFailureCause cause = TFailureCause::None;
    TServerStatus status;

    // One line per step, for a message box.
    [[nodiscard]] QString text() const;
};

// Runs the test with `service`, whose settings are the ones to test.
[[nodiscard]] TConnectionReport RunConnectionCheck(TPollService& service, const TConnectionSettings& settings);
