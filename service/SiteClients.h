#pragma once

#include "service/ActionTransport.h"
#include "service/BackupClient.h"
#include "service/CodesClient.h"
#include "service/InsightClient.h"
#include "service/IntegrityClient.h"
#include "service/LanguagesClient.h"
#include "service/PollService.h"
#include "service/SiteFraming.h"
#include "service/SiteStatusClient.h"
#include "service/TrashClient.h"
#include "service/WpImportClient.h"

// The clients of one site's features, over one transport: what they learn of the site (its encoding, the
// newer actions it lacks) and the last failure are theirs together.
struct TSiteClients
{
    // Both must outlive the clients; settings are read at every request, so a switch of site needs
    // no new clients.
    TSiteClients(HttpClient& http, const TConnectionSettings& settings)
        : transport(http, settings)
    {
    }
    TSiteClients(const TSiteClients&) = delete;
    TSiteClients& operator=(const TSiteClients&) = delete;

    TActionTransport transport;
    TPollService polls{transport};
    TSiteStatusClient status{transport};
    TInsightClient insight{transport};
    TIntegrityClient integrity{transport};
    TLanguagesClient languages{transport};
    TTrashClient trash{transport};
    TBackupClient backups{transport};
    TCodesClient codes{transport};
    TWpImportClient wpImport{transport};
    TFramingClient framing{transport};
};
