#pragma once

#include <QString>

// The site address and the database values the server scripts need. Script names are fixed.
struct TConnectionSettings
{
    QString webserver;
    QString dbhostname;
    QString dbdatabase;
    QString dbusername;
    QString dbpassword;
    QString actionsScript = QStringLiteral("pollactions.php");
    QString showScript = QStringLiteral("pollshow.php");
    // The stored protected password while it cannot be unprotected (key store not answering, key
    // file gone): saved back unchanged until the user types a new password, never erased.
    QString keptProtectedPassword;
};
