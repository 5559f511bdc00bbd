<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ConnectionCheck</name>
    <message numerus="yes">
        <location filename="../service/ConnectionCheck.cpp" line="+153"/>
        <source>%n poll(s) listed; the themes answer too.</source>
        <translation>
            <numerusform>%n poll listed; the themes answer too.</numerusform>
            <numerusform>%n polls listed; the themes answer too.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message numerus="yes">
        <location filename="../service/HttpClient.cpp" line="+300"/>
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message numerus="yes">
        <location filename="../ui/main/FMainBackup.cpp" line="+114"/>
        <source>The backup of %n poll(s) was saved as %1.</source>
        <translation>
            <numerusform>The backup of %n poll was saved as %1.</numerusform>
            <numerusform>The backup of %n polls was saved as %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+57"/>
        <source>%n poll(s) came in</source>
        <translation>
            <numerusform>%n poll came in</numerusform>
            <numerusform>%n polls came in</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n theme(s) found or added.</source>
        <translation>
            <numerusform>%n theme found or added.</numerusform>
            <numerusform>%n themes found or added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+35"/>
        <source>The deleted polls stay in Recently Deleted for %n day(s).</source>
        <translation>
            <numerusform>The deleted polls stay in Recently Deleted for %n day.</numerusform>
            <numerusform>The deleted polls stay in Recently Deleted for %n days.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/main/FMainSites.cpp" line="+252"/>
        <source>Move %n poll(s) from %1 to %2? They are deleted here once %2 has them, and stay in Recently Deleted if the scripts here keep what they delete.</source>
        <translation>
            <numerusform>Move %n poll from %1 to %2? They are deleted here once %2 has them, and stay in Recently Deleted if the scripts here keep what they delete.</numerusform>
            <numerusform>Move %n polls from %1 to %2? They are deleted here once %2 has them, and stay in Recently Deleted if the scripts here keep what they delete.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Copy %n poll(s) from %1 to %2, with their themes?</source>
        <translation>
            <numerusform>Copy %n poll from %1 to %2, with their themes?</numerusform>
            <numerusform>Copy %n polls from %1 to %2, with their themes?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+41"/>
        <source>%n poll(s) arrived there before the failure.</source>
        <translation>
            <numerusform>%n poll arrived there before the failure.</numerusform>
            <numerusform>%n polls arrived there before the failure.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n poll(s) moved to %1.</source>
        <translation>
            <numerusform>%n poll moved to %1.</numerusform>
            <numerusform>%n polls moved to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n poll(s) copied to %1.</source>
        <translation>
            <numerusform>%n poll copied to %1.</numerusform>
            <numerusform>%n polls copied to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>%n poll(s) did not arrive there and stay here.</source>
        <translation>
            <numerusform>%n poll did not arrive there and stays here.</numerusform>
            <numerusform>%n polls did not arrive there and stay here.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmRestore</name>
    <message numerus="yes">
        <location filename="../ui/dialogs/FRestore.cpp" line="+38"/>
        <source>It holds %n poll(s)</source>
        <translation>
            <numerusform>It holds %n poll</numerusform>
            <numerusform>It holds %n polls</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n theme</numerusform>
            <numerusform>%n themes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n vote(s).</source>
        <translation>
            <numerusform>%n vote.</numerusform>
            <numerusform>%n votes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmDiscardPreview</name>
    <message numerus="yes">
        <source>The discard takes out %Ln votes.</source>
        <translation>
            <numerusform>The discard takes out %Ln votes.</numerusform>
            <numerusform>The discard takes out %Ln votes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Discard the %Ln votes this preview shows? They are taken out of the counts.</source>
        <translation>
            <numerusform>Discard the %Ln votes this preview shows? They are taken out of the counts.</numerusform>
            <numerusform>Discard the %Ln votes this preview shows? They are taken out of the counts.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmResults</name>
    <message numerus="yes">
        <location filename="../ui/dialogs/FResultsIntegrity.cpp" line="+227"/>
        <source>Discard the %Ln suspicious votes of this poll? They are taken out of the counts.</source>
        <translation>
            <numerusform>Discard the %Ln suspicious votes of this poll? They are taken out of the counts.</numerusform>
            <numerusform>Discard the %Ln suspicious votes of this poll? They are taken out of the counts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>Put the %Ln votes of the discard made %1 back into the counts?</source>
        <translation>
            <numerusform>Put the %Ln votes of the discard made %1 back into the counts?</numerusform>
            <numerusform>Put the %Ln votes of the discard made %1 back into the counts?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmTrash</name>
    <message numerus="yes">
        <location filename="../ui/dialogs/FTrash.cpp" line="+20"/>
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+67"/>
        <source>The site keeps %n deleted poll(s). Select polls to restore them or to delete them for good.</source>
        <translation>
            <numerusform>The site keeps %n deleted poll. Select polls to restore them or to delete them for good.</numerusform>
            <numerusform>The site keeps %n deleted polls. Select polls to restore them or to delete them for good.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+47"/>
        <source>%n poll(s) restored.</source>
        <translation>
            <numerusform>%n poll restored.</numerusform>
            <numerusform>%n polls restored.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>Delete the %n selected poll(s) for good, with their answers and counts? This cannot be undone.</source>
        <translation>
            <numerusform>Delete the %n selected poll for good, with their answers and counts? This cannot be undone.</numerusform>
            <numerusform>Delete the %n selected polls for good, with their answers and counts? This cannot be undone.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmVotingCodes</name>
    <message numerus="yes">
        <location filename="../ui/dialogs/FVotingCodes.cpp" line="+85"/>
        <source>From its first code on, the poll &quot;%1&quot; takes votes only with a code, each once. Make %n code(s)?</source>
        <translation>
            <numerusform>From its first code on, the poll &quot;%1&quot; takes votes only with a code, each once. Make %n code?</numerusform>
            <numerusform>From its first code on, the poll &quot;%1&quot; takes votes only with a code, each once. Make %n codes?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>%n new code(s). Export or print them now: the site cannot show them again.</source>
        <translation>
            <numerusform>%n new code. Export or print it now: the site cannot show it again.</numerusform>
            <numerusform>%n new codes. Export or print them now: the site cannot show them again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>%n code(s) with their personal links saved to %1.</source>
        <translation>
            <numerusform>%n code with its personal link saved to %1.</numerusform>
            <numerusform>%n codes with their personal links saved to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>The sheet of %n code(s) is in %1, ready to print and cut apart.</source>
        <translation>
            <numerusform>The sheet of %n code is in %1, ready to print and cut apart.</numerusform>
            <numerusform>The sheet of %n codes is in %1, ready to print and cut apart.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message numerus="yes">
        <location filename="../publisher/UpdaterRun.cpp" line="+146"/>
        <source>Downloading version %1 (%n file(s)).</source>
        <translation>
            <numerusform>Downloading version %1 (%n file).</numerusform>
            <numerusform>Downloading version %1 (%n files).</numerusform>
        </translation>
    </message>
</context>
</TS>
