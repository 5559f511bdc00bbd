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
};
