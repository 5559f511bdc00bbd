<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AesLib</name>
    <message>
        <location filename="../files/AesLib.cpp" line="+114"/>
        <source>Unable to read the enciphered data: %1</source>
        <translation>Die verschlüsselten Daten können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to write: %1</source>
        <translation>Schreiben nicht möglich: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too short to be an enciphered file</source>
        <translation>Die Datei ist zu kurz für eine verschlüsselte Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pass phrase does not fit the file (another pass phrase, or not an enciphered file)</source>
        <translation>Die Passphrase passt nicht zur Datei (andere Passphrase oder keine verschlüsselte Datei)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is damaged: its authentication code does not match</source>
        <translation>Die Datei ist beschädigt: Der Authentifizierungscode stimmt nicht überein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pass phrase is longer than 128 bytes</source>
        <translation>Die Passphrase ist länger als 128 Byte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cipher library failed</source>
        <translation>Die Verschlüsselungsbibliothek hat einen Fehler gemeldet</translation>
    </message>
</context>
<context>
    <name>BackupDocument</name>
    <message>
        <location filename="../service/BackupDocument.cpp" line="+51"/>
        <source>its &quot;%1&quot; is missing or of the wrong type</source>
        <translation>ihr Feld „%1“ fehlt oder hat den falschen Typ</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+68"/>
        <source>The file is not a backup of polls.</source>
        <translation>Die Datei ist keine Sicherung von Umfragen.</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>The backup does not say which version of the format it has.</source>
        <translation>Die Sicherung gibt nicht an, welche Version des Formats sie hat.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup was written in a newer format (version %1). Update this program to restore it.</source>
        <translation>Die Sicherung wurde in einem neueren Format (Version %1) geschrieben. Aktualisieren Sie dieses Programm, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup does not say whether it holds counts.</source>
        <translation>Die Sicherung gibt nicht an, ob sie Zählerstände enthält.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup&apos;s &quot;%1&quot; is not text.</source>
        <translation>Das Feld „%1“ der Sicherung ist kein Text.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup has no list of themes or of polls.</source>
        <translation>Der Sicherung fehlt die Liste der Designs oder der Umfragen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Theme %1 of the backup is malformed.</source>
        <translation>Design %1 der Sicherung ist fehlerhaft.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup holds theme %1 twice.</source>
        <translation>Die Sicherung enthält Design %1 doppelt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Poll %1 of the backup has no id.</source>
        <translation>Umfrage %1 der Sicherung hat keine ID.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup holds poll %1 twice.</source>
        <translation>Die Sicherung enthält Umfrage %1 doppelt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Poll %1 of the backup is malformed: %2.</source>
        <translation>Umfrage %1 der Sicherung ist fehlerhaft: %2.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The backup is damaged or incomplete (%1 at byte %2).</source>
        <translation>Die Sicherung ist beschädigt oder unvollständig (%1 bei Byte %2).</translation>
    </message>
    <message>
        <source>blanks without end</source>
        <translation>Leerraum ohne Ende</translation>
    </message>
    <message>
        <source>a value that is no JSON</source>
        <translation>ein Wert, der kein JSON ist</translation>
    </message>
    <message>
        <source>a name expected</source>
        <translation>ein Name erwartet</translation>
    </message>
    <message>
        <source>a name without end</source>
        <translation>ein Name ohne Ende</translation>
    </message>
    <message>
        <source>&quot;:&quot; expected</source>
        <translation>&quot;:&quot; erwartet</translation>
    </message>
    <message>
        <source>A poll or theme of the backup is larger than %1 MB.</source>
        <translation>Eine Umfrage oder ein Design der Sicherung ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>a value without end</source>
        <translation>ein Wert ohne Ende</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;}&quot; expected</source>
        <translation>&quot;,&quot; oder &quot;}&quot; erwartet</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;]&quot; expected</source>
        <translation>&quot;,&quot; oder &quot;]&quot; erwartet</translation>
    </message>
    <message>
        <source>more after the end of the backup</source>
        <translation>noch mehr nach dem Ende der Sicherung</translation>
    </message>
    <message>
        <source>The backup lists %1 %2 after %3: not in the order the scripts write.</source>
        <translation>Die Sicherung führt %1 %2 nach %3 auf: nicht in der Reihenfolge, in der die Skripte schreiben.</translation>
    </message>
    <message>
        <source>it ends before the backup does</source>
        <translation>sie endet vor der Sicherung</translation>
    </message>
</context>
<context>
    <name>BusyGuard</name>
    <message>
        <location filename="../ui/widgets/BusyGuard.cpp" line="+104"/>
        <source>Waiting for the server&apos;s reply...</source>
        <translation>Warten auf die Antwort des Servers...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop waiting (Esc)</source>
        <translation>Nicht mehr warten (Esc)</translation>
    </message>
</context>
<context>
    <name>ConnectionCheck</name>
    <message>
        <location filename="../service/ConnectionCheck.cpp" line="+30"/>
        <source>Site URL</source>
        <translation>Site-URL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server reachable</source>
        <translation>Server erreichbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secure connection (HTTPS)</source>
        <translation>Sichere Verbindung (HTTPS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poll scripts found</source>
        <translation>Umfrageskripte gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pollsettings.php on the server</source>
        <translation>pollsettings.php auf dem Server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer clock</source>
        <translation>Uhr des Computers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database password</source>
        <translation>Datenbankpasswort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database answers</source>
        <translation>Datenbank antwortet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poll tables ready</source>
        <translation>Umfragetabellen bereit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poll scripts up to date</source>
        <translation>Umfrageskripte aktuell</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>passed</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FAILED</source>
        <translation>FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not checked</source>
        <translation>nicht geprüft</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>older scripts, working</source>
        <translation>ältere Skripte, funktionieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NOT USED</source>
        <translation>NICHT VERWENDET</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The connection test failed.</source>
        <translation>Der Verbindungstest ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection works. The poll scripts on the site are older than this program: every poll command works, and newer scripts add the status check and the newer features.</source>
        <translation>Die Verbindung funktioniert. Die Umfrageskripte auf der Website sind älter als dieses Programm: Alle Umfragebefehle funktionieren, neuere Skripte bringen die Statusprüfung und die neueren Funktionen hinzu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection works.</source>
        <translation>Die Verbindung funktioniert.</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>%n poll(s) listed; the themes answer too.</source>
        <translation>
            <numerusform>%n Umfrage aufgelistet; auch die Designs antworten.</numerusform>
            <numerusform>%n Umfragen aufgelistet; auch die Designs antworten.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>These scripts predate the status check; the site works with them. Upload the scripts that came with this version to add the status check and the newer features.</source>
        <translation>Diese Skripte sind älter als die Statusprüfung; die Website funktioniert mit ihnen. Laden Sie die Skripte hoch, die mit dieser Version geliefert wurden, um die Statusprüfung und die neueren Funktionen zu erhalten.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The Site URL must be the full address of the web folder that holds the poll scripts, starting with https:// or http://, for example https://www.example.com/polls</source>
        <translation>Die Site-URL muss die vollständige Adresse des Webordners mit den Umfrageskripten sein und mit https:// oder http:// beginnen, zum Beispiel https://www.example.com/polls</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Version %1.</source>
        <translation>Version %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Found through a permanent redirect: put %1 as the Site URL in Settings.</source>
        <translation>Über eine dauerhafte Weiterleitung gefunden: Tragen Sie %1 als Site-URL in den Einstellungen ein.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The poll scripts could not create their tables. The database user needs the rights to create and change tables in the polls database (CREATE, ALTER, INDEX).</source>
        <translation>Die Umfrageskripte konnten ihre Tabellen nicht anlegen. Der Datenbankbenutzer braucht das Recht, in der Umfragedatenbank Tabellen anzulegen und zu ändern (CREATE, ALTER, INDEX).</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The same site answers on https://: use %1 as the Site URL.</source>
        <translation>Dieselbe Website antwortet unter https://: Verwenden Sie %1 als Site-URL.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not used: the Site URL starts with http://. Every request then carries a code made from the database password that anyone on the network path can read and use to try passwords offline. Use an https:// Site URL if the site has one.</source>
        <translation>Nicht verwendet: Die Site-URL beginnt mit http://. Dann trägt jede Anfrage einen aus dem Datenbankpasswort gebildeten Code, den jeder auf dem Netzwerkweg mitlesen und zum Ausprobieren von Passwörtern verwenden kann. Verwenden Sie eine https://-Site-URL, wenn die Website eine hat.</translation>
    </message>
    <message>
        <source>The front end %1 lacks the site&apos;s voter key: its pages show the polls but refuse votes. Copy pollkey.php from the poll folder of another front end there.</source>
        <translation>Dem Frontend %1 fehlt der Stimmschlüssel der Website: Seine Seiten zeigen die Umfragen, weisen aber Stimmen ab. Kopieren Sie pollkey.php aus dem Umfrageordner eines anderen Frontends dorthin.</translation>
    </message>
</context>
<context>
    <name>Ed25519</name>
    <message>
        <location filename="../publisher/Ed25519.cpp" line="+51"/>
        <source>The file does not hold an Ed25519 private key in PEM form.</source>
        <translation>Die Datei enthält keinen privaten Ed25519-Schlüssel im PEM-Format.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>A key pair could not be generated.</source>
        <translation>Es konnte kein Schlüsselpaar erzeugt werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The private key could not be written.</source>
        <translation>Der private Schlüssel konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The public key could not be read.</source>
        <translation>Der öffentliche Schlüssel konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The manifest could not be signed.</source>
        <translation>Das Manifest konnte nicht signiert werden.</translation>
    </message>
</context>
<context>
    <name>EditionFile</name>
    <message>
        <location filename="../files/EditionFile.cpp" line="+50"/>
        <source>Unable to open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>The news identifier &quot;%1&quot; cannot be stored</source>
        <translation>Die Nachrichtenkennung „%1“ kann nicht gespeichert werden</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+19"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Unable to write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Unable to update %1, which is left as it was: %2</source>
        <translation>%1 kann nicht aktualisiert werden und bleibt unverändert: %2</translation>
    </message>
</context>
<context>
    <name>FieldLimits</name>
    <message>
        <location filename="../service/FieldLimits.cpp" line="+18"/>
        <source>The %1 is too long for the server: at most %2 characters, it has %3.</source>
        <translation>Das Feld „%1“ ist für den Server zu lang: höchstens %2 Zeichen, es hat %3.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The %1 is not an address the server accepts. Use an address starting with http:// or https://, or a path on your site such as /images/logo.gif, without blanks.</source>
        <translation>Das Feld „%1“ enthält keine Adresse, die der Server annimmt. Verwenden Sie eine Adresse, die mit http:// oder https:// beginnt, oder einen Pfad auf Ihrer Website wie /images/logo.gif, ohne Leerzeichen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A poll can have at most %1 answers; this one has %2.</source>
        <translation>Eine Umfrage kann höchstens %1 Antworten haben; diese hat %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>answer %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The %1 &quot;%2&quot; is not a name the server accepts: letters, digits, blanks and _ . - + &amp; ( ) &apos; only, at most %3 of them.</source>
        <translation>Das Feld „%1“ enthält „%2“, keinen Namen, den der Server annimmt: nur Buchstaben, Ziffern, Leerzeichen und _ . - + &amp; ( ) &apos;, höchstens %3 davon.</translation>
    </message>
</context>
<context>
    <name>FileCipher</name>
    <message>
        <location filename="../files/FileCipher.cpp" line="+40"/>
        <location line="+19"/>
        <source>Unable to open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+19"/>
        <source>Unable to create %1</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+15"/>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <location filename="../service/HttpClient.cpp" line="+210"/>
        <source>Cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+268"/>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message numerus="yes">
        <location line="-209"/>
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the certificate has expired</source>
        <translation>das Zertifikat ist abgelaufen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the certificate is not valid yet (or this computer&apos;s clock is wrong)</source>
        <translation>das Zertifikat ist noch nicht gültig (oder die Uhr dieses Computers geht falsch)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the certificate is self-signed</source>
        <translation>das Zertifikat ist selbstsigniert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the certificate was not issued by an authority this computer trusts</source>
        <translation>das Zertifikat stammt von keiner Stelle, der dieser Computer vertraut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the certificate has been revoked</source>
        <translation>das Zertifikat wurde widerrufen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+6"/>
        <source>the certificate belongs to another host name</source>
        <translation>das Zertifikat gehört zu einem anderen Hostnamen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it could not be verified</source>
        <translation>es konnte nicht geprüft werden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another request is still in progress.</source>
        <translation>Eine andere Anfrage läuft noch.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The HTTP client could not be initialised.</source>
        <translation>Der HTTP-Client konnte nicht initialisiert werden.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The server at %1 redirects in a loop.</source>
        <translation>Der Server unter %1 leitet im Kreis weiter.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The address has moved to another server: %1</source>
        <translation>Die Adresse ist auf einen anderen Server umgezogen: %1</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>No reply from the server for %1 seconds.</source>
        <translation>Seit %1 Sekunden keine Antwort vom Server.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server %1 did not finish its reply within %2 seconds.</source>
        <translation>Der Server %1 hat seine Antwort nicht innerhalb von %2 Sekunden beendet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The request to %1 was cancelled before its reply arrived.</source>
        <translation>Die Anfrage an %1 wurde abgebrochen, bevor die Antwort eintraf.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The reply of the server %1 is larger than %2 and was stopped.</source>
        <translation>Die Antwort des Servers %1 ist größer als %2 und wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot store the reply.</source>
        <translation>Die Antwort kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server name &quot;%1&quot; was not found.</source>
        <translation>Der Servername „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server %1 refused the connection.</source>
        <translation>Der Server %1 hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server %1 could not be reached.</source>
        <translation>Der Server %1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server %1 did not answer in time.</source>
        <translation>Der Server %1 hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The security certificate of %1 was refused: %2.</source>
        <translation>Das Sicherheitszertifikat von %1 wurde abgelehnt: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A secure connection to %1 could not be set up: %2</source>
        <translation>Zu %1 konnte keine sichere Verbindung aufgebaut werden: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nothing was found at %1 (HTTP status 404).</source>
        <translation>Unter %1 wurde nichts gefunden (HTTP-Status 404).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server answered with HTTP status %1.</source>
        <translation>Der Server hat mit HTTP-Status %1 geantwortet.</translation>
    </message>
    <message>
        <source>The reply of the server %1 was stopped as it arrived.</source>
        <translation>Die Antwort des Servers %1 wurde beim Eintreffen abgebrochen.</translation>
    </message>
</context>
<context>
    <name>ProgramLanguage</name>
    <message>
        <location filename="../files/ProgramLanguage.cpp" line="+140"/>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>QuorvexApplication</name>
    <message>
        <location filename="../app/QuorvexApplication.cpp" line="+15"/>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>An unexpected error occurred:
%1</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten:
%1</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <location filename="../files/SecretStore.cpp" line="+233"/>
        <source>No random bytes for a new key</source>
        <translation>Keine Zufallsbytes für einen neuen Schlüssel</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The key file %1 is damaged</source>
        <translation>Die Schlüsseldatei %1 ist beschädigt</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unable to create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+9"/>
        <source>Unable to write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The cipher library failed</source>
        <translation>Die Verschlüsselungsbibliothek hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The value is not in protected form</source>
        <translation>Der Wert ist nicht in geschützter Form</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The protected value is damaged</source>
        <translation>Der geschützte Wert ist beschädigt</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The key that protects the password is kept in the desktop&apos;s keyring, which does not answer now (it may be locked)</source>
        <translation>Der Schlüssel, der das Passwort schützt, liegt im Schlüsselbund der Arbeitsumgebung, der gerade nicht antwortet (vielleicht ist er gesperrt)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>The key that protects the password is missing</source>
        <translation>Der Schlüssel, der das Passwort schützt, fehlt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The protected password cannot be read: it was protected under another key, or it was altered</source>
        <translation>Das geschützte Passwort kann nicht gelesen werden: Es wurde mit einem anderen Schlüssel geschützt oder verändert</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../files/SettingsFile.cpp" line="+79"/>
        <location line="+3"/>
        <source>Unable to read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to read %1: out of memory</source>
        <translation>%1 kann nicht gelesen werden: zu wenig Speicher</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Unable to read the database password from %1: %2</source>
        <translation>Das Datenbankpasswort kann nicht aus %1 gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>site URL</source>
        <translation>Site-URL</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+50"/>
        <source>database host</source>
        <translation>Datenbankhost</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+50"/>
        <source>database name</source>
        <translation>Datenbankname</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+50"/>
        <source>database user</source>
        <translation>Datenbankbenutzer</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+50"/>
        <source>database password</source>
        <translation>Datenbankpasswort</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>The %1 contains a line break, which %2 cannot hold</source>
        <translation>Das Feld „%1“ enthält einen Zeilenumbruch, den %2 nicht aufnehmen kann</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+48"/>
        <source>The %1 contains a character that Windows-1252 cannot hold</source>
        <translation>Das Feld „%1“ enthält ein Zeichen, das Windows-1252 nicht darstellen kann</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Unable to protect the database password: %1</source>
        <translation>Das Datenbankpasswort kann nicht geschützt werden: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source>Unable to write to %1: out of memory</source>
        <translation>In %1 kann nicht geschrieben werden: zu wenig Speicher</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Unable to create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>SiteStore</name>
    <message>
        <location filename="../files/SiteStore.cpp" line="+54"/>
        <source>The list of sites is being changed by another copy of the program. Try again in a moment.</source>
        <translation>Die Liste der Websites wird gerade von einer anderen Instanz des Programms geändert. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The file &quot;%1&quot; could not be removed.</source>
        <translation>Die Datei „%1“ konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file &quot;%1&quot; could not be read: %2</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>This site</source>
        <translation>Diese Website</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The list of sites &quot;%1&quot; could not be written: %2</source>
        <translation>Die Website-Liste „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>A site&apos;s name has 1 to 64 characters.</source>
        <translation>Der Name einer Website hat 1 bis 64 Zeichen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A site&apos;s name may not begin or end with a blank.</source>
        <translation>Der Name einer Website darf nicht mit einem Leerzeichen beginnen oder enden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A site&apos;s name may not hold control characters, &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Der Name einer Website darf keine Steuerzeichen, „/“ oder „\“ enthalten.</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+29"/>
        <source>There is already a site named &quot;%1&quot;.</source>
        <translation>Es gibt bereits eine Website namens „%1“.</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+65"/>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+20"/>
        <location line="+20"/>
        <source>There is no site named &quot;%1&quot;.</source>
        <translation>Es gibt keine Website namens „%1“.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>The site in use cannot be removed. Switch to another site first.</source>
        <translation>Die verwendete Website kann nicht entfernt werden. Wechseln Sie zuerst zu einer anderen Website.</translation>
    </message>
</context>
<context>
    <name>TColorPicker</name>
    <message>
        <location filename="../ui/widgets/ColorPicker.cpp" line="+23"/>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Money Green</source>
        <translation>Blassgrün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sky Blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cream</source>
        <translation>Creme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium Gray</source>
        <translation>Mittelgrau</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Window Background</source>
        <translation>Fensterhintergrund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window Text</source>
        <translation>Fenstertext</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input Background</source>
        <translation>Eingabehintergrund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternate Background</source>
        <translation>Alternativer Hintergrund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input Text</source>
        <translation>Eingabetext</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button Face</source>
        <translation>Schaltflächenhintergrund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button Text</source>
        <translation>Schaltflächentext</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button Highlight</source>
        <translation>Schaltflächen-Glanzlicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3D Light</source>
        <translation>3D-Licht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button Shadow</source>
        <translation>Schaltflächenschatten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3D Dark Shadow</source>
        <translation>3D-Dunkelschatten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highlight</source>
        <translation>Hervorhebung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highlight Text</source>
        <translation>Hervorgehobener Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray Text</source>
        <translation>Grauer Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info Background</source>
        <translation>Infohintergrund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info Text</source>
        <translation>Infotext</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyperlink</source>
        <translation>Hyperlink</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Custom...</source>
        <translation>Eigene...</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Custom Color</source>
        <translation>Eigene Farbe</translation>
    </message>
</context>
<context>
    <name>TFontPicker</name>
    <message>
        <location filename="../ui/widgets/FontPicker.cpp" line="+58"/>
        <source>This font is not installed on this computer; visitors&apos; browsers may have it.</source>
        <translation>Diese Schriftart ist auf diesem Computer nicht installiert; die Browser der Besucher haben sie vielleicht.</translation>
    </message>
</context>
<context>
    <name>TNewsService</name>
    <message>
        <location filename="../publisher/NewsReplies.cpp" line="+117"/>
        <source>There is a trouble accessing the news site. Contact your provider.</source>
        <translation>Beim Zugriff auf die Nachrichtenseite ist ein Problem aufgetreten. Wenden Sie sich an Ihren Anbieter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a trouble in the settings file on the news site.</source>
        <translation>Die Einstellungsdatei auf der Nachrichtenseite ist fehlerhaft.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a trouble with the Publisher Id. Contact your provider.</source>
        <translation>Es gibt ein Problem mit der Publisher-ID. Wenden Sie sich an Ihren Anbieter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a trouble with the product validation. Contact your provider.</source>
        <translation>Es gibt ein Problem bei der Produktprüfung. Wenden Sie sich an Ihren Anbieter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a trouble with this news. Contact your provider.</source>
        <translation>Es gibt ein Problem mit dieser Nachricht. Wenden Sie sich an Ihren Anbieter.</translation>
    </message>
</context>
<context>
    <name>TPollService</name>
    <message>
        <location filename="../service/PollService.cpp" line="+44"/>
        <source>The %1 contains the character &quot;%2&quot;, which cannot be sent to the server. Use Western European characters only.</source>
        <translation>Das Feld „%1“ enthält das Zeichen „%2“, das nicht an den Server gesendet werden kann. Verwenden Sie nur westeuropäische Zeichen.</translation>
    </message>
    <message>
        <location filename="../service/PollServiceTransport.cpp" line="+142"/>
        <source>The database password contains characters that cannot be used. Change it in Settings.</source>
        <translation>Das Datenbankpasswort enthält Zeichen, die nicht verwendet werden können. Ändern Sie es in den Einstellungen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No Site URL is set. Enter the address of the web folder that holds the poll scripts in Settings.</source>
        <translation>Es ist keine Site-URL eingetragen. Geben Sie in den Einstellungen die Adresse des Webordners mit den Umfrageskripten ein.</translation>
    </message>
    <message>
        <location filename="../service/PollService.cpp" line="+39"/>
        <location line="+87"/>
        <location line="+38"/>
        <source>The server answered: %1</source>
        <translation>Der Server hat geantwortet: %1</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>The server&apos;s poll list could not be read.</source>
        <translation>Die Umfrageliste des Servers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../service/PollService.cpp" line="-44"/>
        <source>The poll scripts on this site are older than this program: newer scripts take every language.</source>
        <translation>Die Umfrageskripte auf dieser Website sind älter als dieses Programm: Neuere Skripte nehmen Texte in jeder Sprache an.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The poll could not be read from the server.</source>
        <translation>Die Umfrage konnte nicht vom Server gelesen werden.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>answer %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 contains the character &quot;%2&quot;, which separates answers on the way to the server. Remove it from the answer.</source>
        <translation>Das Feld „%1“ enthält das Zeichen „%2“, das auf dem Weg zum Server Antworten trennt. Entfernen Sie es aus der Antwort.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>The server&apos;s theme list could not be read.</source>
        <translation>Die Designliste des Servers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The server&apos;s answer to the connection test could not be read: %1</source>
        <translation>Die Antwort des Servers auf den Verbindungstest konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location filename="../service/PollServiceErrors.cpp" line="+25"/>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header text</source>
        <translation>Kopfzeilentext</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header link</source>
        <translation>Kopfzeilenlink</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header image</source>
        <translation>Kopfzeilenbild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer text</source>
        <translation>Fußzeilentext</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer link</source>
        <translation>Fußzeilenlink</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer image</source>
        <translation>Fußzeilenbild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>poll id</source>
        <translation>Umfrage-ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>width unit</source>
        <translation>Breiteneinheit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header visibility</source>
        <translation>Sichtbarkeit der Kopfzeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer visibility</source>
        <translation>Sichtbarkeit der Fußzeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question type</source>
        <translation>Fragetyp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answers (at most 100, each up to 255 characters)</source>
        <translation>Antworten (höchstens 100, jede bis zu 255 Zeichen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answer change flag</source>
        <translation>Kennzeichen für geänderte Antworten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>list of polls to delete</source>
        <translation>Liste der zu löschenden Umfragen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vote integrity mode</source>
        <translation>Integritätsmodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>theme title</source>
        <translation>Designtitel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>border width</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>border colour</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results bar colour</source>
        <translation>Farbe der Ergebnisbalken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>button text</source>
        <translation>Schaltflächentext</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header background colour</source>
        <translation>Hintergrundfarbe der Kopfzeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header text colour</source>
        <translation>Textfarbe der Kopfzeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header font</source>
        <translation>Schriftart der Kopfzeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header font size</source>
        <translation>Schriftgröße der Kopfzeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer background colour</source>
        <translation>Hintergrundfarbe der Fußzeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer text colour</source>
        <translation>Textfarbe der Fußzeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer font</source>
        <translation>Schriftart der Fußzeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer font size</source>
        <translation>Schriftgröße der Fußzeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question colour</source>
        <translation>Farbe der Frage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question font</source>
        <translation>Schriftart der Frage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question font size</source>
        <translation>Schriftgröße der Frage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answer colour</source>
        <translation>Farbe der Antworten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answer font</source>
        <translation>Schriftart der Antworten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answer font size</source>
        <translation>Schriftgröße der Antworten</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 Check the Site URL in Settings and your internet connection.</source>
        <translation>%1 Prüfen Sie die Site-URL in den Einstellungen und Ihre Internetverbindung.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Check the Site URL (and its port) in Settings, and that the web server is running.</source>
        <translation>%1 Prüfen Sie die Site-URL (und ihren Port) in den Einstellungen und ob der Webserver läuft.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 The server or your internet connection may be down; try again later.</source>
        <translation>%1 Der Server oder Ihre Internetverbindung ist vielleicht gestört; versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 The site&apos;s HTTPS certificate must be valid for its address; ask your host to renew or fix it, or check the Site URL in Settings.</source>
        <translation>%1 Das HTTPS-Zertifikat der Website muss für ihre Adresse gültig sein; bitten Sie Ihren Hoster, es zu erneuern oder zu korrigieren, oder prüfen Sie die Site-URL in den Einstellungen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The site sends the poll scripts&apos; address on to another server: %1
If the scripts really live there now, put %2 as the Site URL in Settings.</source>
        <translation>Die Website leitet die Adresse der Umfrageskripte an einen anderen Server weiter: %1
Wenn die Skripte jetzt wirklich dort liegen, tragen Sie %2 als Site-URL in den Einstellungen ein.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The poll scripts were not found at %1 (HTTP status 404). The Site URL in Settings must be the web folder where you uploaded %2.</source>
        <translation>Die Umfrageskripte wurden unter %1 nicht gefunden (HTTP-Status 404). Die Site-URL in den Einstellungen muss der Webordner sein, in den Sie %2 hochgeladen haben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 The web server could not run the poll scripts; its error log tells why (they need PHP 8 with PDO).</source>
        <translation>%1 Der Webserver konnte die Umfrageskripte nicht ausführen; sein Fehlerprotokoll nennt den Grund (sie brauchen PHP 8 mit PDO).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 The poll scripts never send that much; check the Site URL in Settings.</source>
        <translation>%1 So viel senden die Umfrageskripte nie; prüfen Sie die Site-URL in den Einstellungen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 A change that was sent may still have been made on the server; refresh the list to see.</source>
        <translation>%1 Eine gesendete Änderung wurde auf dem Server vielleicht trotzdem ausgeführt; aktualisieren Sie die Liste, um nachzusehen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The server has no pollsettings.php beside the poll scripts. Press Ok in Settings to write it into the program&apos;s folder, then upload it to the site&apos;s poll folder.</source>
        <translation>Neben den Umfrageskripten liegt auf dem Server keine pollsettings.php. Klicken Sie in den Einstellungen auf OK, um sie in den Programmordner zu schreiben, und laden Sie sie dann in den Umfrageordner der Website hoch.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The web server cannot read pollsettings.php on the site: the file is private to another user. Let the web server read it (for example with mode 644, or your host&apos;s file manager).</source>
        <translation>Der Webserver kann pollsettings.php auf der Website nicht lesen: Die Datei gehört privat einem anderen Benutzer. Erlauben Sie dem Webserver, sie zu lesen (zum Beispiel mit Modus 644 oder über den Dateimanager Ihres Hosters).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The poll scripts cannot reach the database server. Check the MySQL Host in Settings, upload the new pollsettings.php, and make sure the database server is running.</source>
        <translation>Die Umfrageskripte erreichen den Datenbankserver nicht. Prüfen Sie den MySQL-Host in den Einstellungen, laden Sie die neue pollsettings.php hoch und stellen Sie sicher, dass der Datenbankserver läuft.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database server refused the poll scripts&apos; login. Check Polls Database, Database User and User Password in Settings, then upload the new pollsettings.php.</source>
        <translation>Der Datenbankserver hat die Anmeldung der Umfrageskripte abgelehnt. Prüfen Sie Umfragedatenbank, Datenbankbenutzer und Benutzerpasswort in den Einstellungen und laden Sie dann die neue pollsettings.php hoch.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The poll scripts on the server are older than this program. Upload the scripts that came with this version to get its newer features.</source>
        <translation>Die Umfrageskripte auf dem Server sind älter als dieses Programm. Laden Sie die Skripte hoch, die mit dieser Version geliefert wurden, um ihre neueren Funktionen zu erhalten.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The server refused the request: no database password is set in Settings. Enter the one in the server&apos;s pollsettings.php.</source>
        <translation>Der Server hat die Anfrage abgelehnt: In den Einstellungen ist kein Datenbankpasswort eingetragen. Geben Sie das aus der pollsettings.php des Servers ein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server refused the request: this computer&apos;s clock is %1 minutes ahead of the server&apos;s.</source>
        <translation>Der Server hat die Anfrage abgelehnt: Die Uhr dieses Computers geht %1 Minuten gegenüber der des Servers vor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server refused the request: this computer&apos;s clock is %1 minutes behind the server&apos;s.</source>
        <translation>Der Server hat die Anfrage abgelehnt: Die Uhr dieses Computers geht %1 Minuten gegenüber der des Servers nach.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set the correct date, time and time zone, then try again.</source>
        <translation>Stellen Sie Datum, Uhrzeit und Zeitzone richtig ein und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server refused the request: the database password in Settings does not match the one in the server&apos;s pollsettings.php.</source>
        <translation>Der Server hat die Anfrage abgelehnt: Das Datenbankpasswort in den Einstellungen stimmt nicht mit dem in der pollsettings.php des Servers überein.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The poll scripts failed on the server (reply &quot;%1&quot;). The web server&apos;s error log tells why.</source>
        <translation>Die Umfrageskripte sind auf dem Server fehlgeschlagen (Antwort „%1“). Das Fehlerprotokoll des Webservers nennt den Grund.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server refused the %1. Correct it and try again.</source>
        <translation>Der Server hat das Feld „%1“ abgelehnt. Korrigieren Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server sent an empty reply. Check that the Site URL in Settings is the folder of the poll scripts.</source>
        <translation>Der Server hat eine leere Antwort gesendet. Prüfen Sie, ob die Site-URL in den Einstellungen der Ordner der Umfrageskripte ist.</translation>
    </message>
    <message>
        <location filename="../service/PollServiceInsight.cpp" line="+31"/>
        <source>The poll scripts on your site are older than this program. Upload the newer scripts to get results, schedules and exports in the program.</source>
        <translation>Die Umfrageskripte auf Ihrer Website sind älter als dieses Programm. Laden Sie die neueren Skripte hoch, um Ergebnisse, Zeitpläne und Exporte im Programm zu erhalten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This poll no longer exists on the server. Refresh the list.</source>
        <translation>Diese Umfrage gibt es auf dem Server nicht mehr. Aktualisieren Sie die Liste.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The server refused the value of &quot;%1&quot;.</source>
        <translation>Der Server hat den Wert von „%1“ abgelehnt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server&apos;s reply could not be read.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The schedule is not a valid date and time.</source>
        <translation>Der Zeitplan ist kein gültiges Datum mit Uhrzeit.</translation>
    </message>
    <message>
        <location filename="../service/PollServiceIntegrity.cpp" line="+39"/>
        <source>Newer poll scripts add vote integrity: work for vote stuffers, suspicious votes and their discard. Upload the scripts that came with this program to get it.</source>
        <translation>Neuere Umfrageskripte bringen Stimmenintegrität: Rechenarbeit für Stimmenfälscher, verdächtige Stimmen und deren Verwerfen. Laden Sie die Skripte hoch, die mit diesem Programm geliefert wurden, um sie zu erhalten.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The vote integrity mode &quot;%1&quot; is not one the scripts know.</source>
        <translation>Den Integritätsmodus „%1“ kennen die Skripte nicht.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The discard could not be named to the server.</source>
        <translation>Das Verwerfen konnte dem Server nicht benannt werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The poll no longer takes votes, so its discards can no longer be undone.</source>
        <translation>Die Umfrage nimmt keine Stimmen mehr an, daher lässt sich ihr Verwerfen nicht mehr rückgängig machen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The discard was already undone, or the poll no longer exists.</source>
        <translation>Das Verwerfen wurde schon rückgängig gemacht, oder die Umfrage existiert nicht mehr.</translation>
    </message>
    <message>
        <location filename="../service/PollServiceLanguages.cpp" line="+48"/>
        <source>Newer poll scripts add visitor languages: the site&apos;s language, your own texts for visitors and a language per poll. Upload the scripts that came with this program to get them.</source>
        <translation>Neuere Umfrageskripte bringen Besuchersprachen: die Sprache der Website, eigene Texte für Besucher und eine Sprache je Umfrage. Laden Sie die Skripte hoch, die mit diesem Programm geliefert wurden, um sie zu erhalten.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+30"/>
        <location line="+19"/>
        <location line="+36"/>
        <source>&quot;%1&quot; is not a language the scripts could ship.</source>
        <translation>„%1“ ist keine Sprache, die die Skripte mitbringen könnten.</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>The server&apos;s reply is not valid UTF-8 text.</source>
        <translation>Die Antwort des Servers ist kein gültiger UTF-8-Text.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+22"/>
        <location line="+32"/>
        <location line="+22"/>
        <source>The scripts on your site do not ship the language &quot;%1&quot;.</source>
        <translation>Die Skripte auf Ihrer Website bringen die Sprache „%1“ nicht mit.</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>The server&apos;s reply did not name the poll&apos;s language.</source>
        <translation>Die Antwort des Servers nannte die Sprache der Umfrage nicht.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&quot;%1&quot; is not the name of a visitor text.</source>
        <translation>„%1“ ist nicht der Name eines Besuchertexts.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The text holds a broken character; retype it.</source>
        <translation>Der Text enthält ein beschädigtes Zeichen; geben Sie ihn neu ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The text is %1 characters long; a visitor text may have at most %2.</source>
        <translation>Der Text ist %1 Zeichen lang; ein Besuchertext darf höchstens %2 haben.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The scripts on your site do not know the visitor text &quot;%1&quot;.</source>
        <translation>Die Skripte auf Ihrer Website kennen den Besuchertext „%1“ nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server refused the text: a visitor text may have at most %1 characters.</source>
        <translation>Der Server hat den Text abgelehnt: Ein Besuchertext darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <location filename="../service/PollServiceTrash.cpp" line="+73"/>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Newer poll scripts add a trash that keeps deleted polls for a period, and backups that restore a site&apos;s polls with their counts. Upload the scripts that came with this program to get them.</source>
        <translation>Neuere Umfrageskripte bringen einen Papierkorb, der gelöschte Umfragen eine Zeit lang aufbewahrt, und Sicherungen, die die Umfragen einer Website mit ihren Zählerständen wiederherstellen. Laden Sie die Skripte hoch, die mit diesem Programm geliefert wurden, um sie zu erhalten.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Some of these polls are no longer there. Refresh the list.</source>
        <translation>Einige dieser Umfragen gibt es nicht mehr. Aktualisieren Sie die Liste.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+15"/>
        <source>No poll of the trash was chosen.</source>
        <translation>Es wurde keine Umfrage aus dem Papierkorb ausgewählt.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The trash keeps polls for 1 to 3650 days.</source>
        <translation>Der Papierkorb bewahrt Umfragen 1 bis 3650 Tage auf.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The site refused the period: the trash keeps polls for 1 to 3650 days.</source>
        <translation>Die Website hat den Zeitraum abgelehnt: Der Papierkorb bewahrt Umfragen 1 bis 3650 Tage auf.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A poll to back up is not named by its number.</source>
        <translation>Eine zu sichernde Umfrage ist nicht mit ihrer Nummer angegeben.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The site&apos;s backup arrived incomplete or damaged: %1</source>
        <translation>Die Sicherung der Website ist unvollständig oder beschädigt angekommen: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The web server refused the backup as larger than PHP accepts (post_max_size). Raise post_max_size and upload_max_filesize in the site&apos;s PHP settings to at least 4 MB, then restore again.</source>
        <translation>Der Webserver hat die Sicherung abgelehnt, weil sie größer ist, als PHP annimmt (post_max_size). Erhöhen Sie post_max_size und upload_max_filesize in den PHP-Einstellungen der Website auf mindestens 4 MB und starten Sie die Wiederherstellung dann erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site&apos;s scripts could not read the backup; nothing of this piece was written.</source>
        <translation>Die Skripte der Website konnten die Sicherung nicht lesen; von diesem Teil wurde nichts geschrieben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup was not restored.</source>
        <translation>Die Sicherung wurde nicht wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piece %1 of %2 of the backup was not restored.</source>
        <translation>Teil %1 von %2 der Sicherung wurde nicht wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its polls: %1.</source>
        <translation>Seine Umfragen: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pieces before it were restored.</source>
        <translation>Die Teile davor wurden wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The restore was stopped after piece %1 of %2; the polls of those pieces were restored.</source>
        <translation>Die Wiederherstellung wurde nach Teil %1 von %2 angehalten; die Umfragen dieser Teile wurden wiederhergestellt.</translation>
    </message>
    <message>
        <source>Newer poll scripts add voting codes, for polls that only invited people can vote in. Upload the scripts that came with this program to get them.</source>
        <translation>Neuere Umfrageskripte bringen Abstimmungscodes für Umfragen, in denen nur Eingeladene abstimmen können. Laden Sie die Skripte hoch, die mit diesem Programm geliefert wurden, um sie zu erhalten.</translation>
    </message>
    <message>
        <source>The poll has no voting code %1, or the poll no longer exists.</source>
        <translation>Die Umfrage hat keinen Abstimmungscode %1, oder es gibt die Umfrage nicht mehr.</translation>
    </message>
    <message>
        <source>Votes that match these choices arrived or were discarded since the preview, so nothing was discarded. Check the new preview.</source>
        <translation>Seit der Vorschau sind Stimmen, die zu dieser Auswahl passen, eingegangen oder verworfen worden, daher wurde nichts verworfen. Prüfen Sie die neue Vorschau.</translation>
    </message>
    <message>
        <source>the site&apos;s reply is not a backup.</source>
        <translation>die Antwort der Website ist keine Sicherung.</translation>
    </message>
    <message>
        <source>it could not be stored: %1</source>
        <translation>sie konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>less than %1 KB of it came in %2 seconds, so it was given up.</source>
        <translation>davon kamen in %2 Sekunden weniger als %1 KB an, daher wurde sie aufgegeben.</translation>
    </message>
    <message>
        <source>the scripts&apos; own database</source>
        <translation>die eigene Datenbank der Skripte</translation>
    </message>
    <message>
        <source>the database &quot;%1&quot;</source>
        <translation>die Datenbank &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Newer poll scripts add the import from WP-Polls. Upload the scripts that came with this program to get it; the site keeps working as it is.</source>
        <translation>Neuere Umfrageskripte bringen den Import aus WP-Polls. Laden Sie die Skripte hoch, die mit diesem Programm geliefert wurden, um ihn zu erhalten; die Website funktioniert weiter wie bisher.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The site refused the table prefix &quot;%1&quot;: it may hold only letters, digits and &quot;_&quot;.</source>
        <translation>Die Website hat das Tabellenpräfix &quot;%1&quot; abgelehnt: Es darf nur Buchstaben, Ziffern und &quot;_&quot; enthalten.</translation>
    </message>
    <message>
        <source>The site refused the database name &quot;%1&quot;: it may hold only letters, digits and &quot;_&quot;, and scripts that keep their polls in SQLite read WP-Polls&apos; tables only from their own database (leave Database empty).</source>
        <translation>Die Website hat den Datenbanknamen &quot;%1&quot; abgelehnt: Er darf nur Buchstaben, Ziffern und &quot;_&quot; enthalten, und Skripte, die ihre Umfragen in SQLite halten, lesen die Tabellen von WP-Polls nur aus ihrer eigenen Datenbank (lassen Sie Datenbank leer).</translation>
    </message>
    <message>
        <source>No WP-Polls tables were found: %1 has no tables %2pollsq, %2pollsa and %2pollsip. Check the database and the table prefix ($table_prefix in WordPress&apos;s wp-config.php).</source>
        <translation>Es wurden keine Tabellen von WP-Polls gefunden: %1 hat keine Tabellen %2pollsq, %2pollsa und %2pollsip. Prüfen Sie die Datenbank und das Tabellenpräfix ($table_prefix in der wp-config.php von WordPress).</translation>
    </message>
    <message>
        <source>The tables %1pollsq, %1pollsa and %1pollsip in %2 are not WP-Polls&apos; tables: their columns differ.</source>
        <translation>Die Tabellen %1pollsq, %1pollsa und %1pollsip in %2 sind keine Tabellen von WP-Polls: Ihre Spalten weichen ab.</translation>
    </message>
    <message>
        <source>The database user of the poll scripts may not read WP-Polls&apos; tables in %1. Have the database&apos;s administrator run this, then import again:
%2</source>
        <translation>Der Datenbankbenutzer der Umfrageskripte darf die Tabellen von WP-Polls in %1 nicht lesen. Lassen Sie die Verwaltung der Datenbank Folgendes ausführen und importieren Sie dann erneut:
%2</translation>
    </message>
    <message>
        <source>The table prefix may hold only letters, digits and &quot;_&quot; (WordPress&apos;s is &quot;wp_&quot; unless it was changed).</source>
        <translation>Das Tabellenpräfix darf nur Buchstaben, Ziffern und &quot;_&quot; enthalten (das von WordPress ist &quot;wp_&quot;, sofern es nicht geändert wurde).</translation>
    </message>
    <message>
        <source>The database name may hold only letters, digits and &quot;_&quot;; leave it empty for the scripts&apos; own database.</source>
        <translation>Der Datenbankname darf nur Buchstaben, Ziffern und &quot;_&quot; enthalten; lassen Sie ihn für die eigene Datenbank der Skripte leer.</translation>
    </message>
    <message>
        <source>Between 1 and %1 codes can be made at a time.</source>
        <translation>Auf einmal können zwischen 1 und %1 Codes erstellt werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a voting code: a code has 12 letters and digits, such as 7K3M-Q9TD-X2HB.</source>
        <translation>&quot;%1&quot; ist kein Abstimmungscode: Ein Code hat 12 Buchstaben und Ziffern, etwa 7K3M-Q9TD-X2HB.</translation>
    </message>
    <message>
        <source>The votes of this discard are no longer kept on the server: they were erased with the poll&apos;s voter records after the retention period, so the discard cannot be undone.</source>
        <translation>Die Stimmen dieses Verwerfens sind auf dem Server nicht mehr vorhanden: Sie wurden nach der Aufbewahrungsfrist mit den Teilnehmerdaten der Umfrage gelöscht, daher lässt sich das Verwerfen nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Newer poll scripts show what a discard takes before it is made, limit it to reasons, networks and hours, and show the votes per wider network and per hour for each answer.</source>
        <translation>Neuere Umfrageskripte zeigen vor dem Verwerfen, was es herausnimmt, beschränken es auf Gründe, Netzwerke und Stunden und zeigen die Stimmen je übergeordnetem Netzwerk und je Stunde für jede Antwort.</translation>
    </message>
    <message>
        <source>The choices of the discard could not be sent to the server.</source>
        <translation>Die Auswahl für das Verwerfen konnte nicht an den Server gesendet werden.</translation>
    </message>
</context>
<context>
    <name>TUpdateInstaller</name>
    <message>
        <location filename="../publisher/UpdateInstaller.cpp" line="+183"/>
        <source>The record of the installed version, %1, is damaged; updates are refused until it is removed.</source>
        <translation>Der Eintrag der installierten Version, %1, ist beschädigt; Aktualisierungen werden abgelehnt, bis er entfernt ist.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The journal of an interrupted update cannot be read: %1</source>
        <translation>Das Protokoll einer unterbrochenen Aktualisierung kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The journal of an interrupted update is damaged; the files in %1 must be put back by hand.</source>
        <translation>Das Protokoll einer unterbrochenen Aktualisierung ist beschädigt; die Dateien in %1 müssen von Hand zurückgelegt werden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+43"/>
        <source>%1 is a link in the installation; the update does not follow it.</source>
        <translation>%1 ist eine Verknüpfung in der Installation; die Aktualisierung folgt ihr nicht.</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>The folder for %1 cannot be created.</source>
        <translation>Der Ordner für %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be downloaded: %2</source>
        <translation>%1 konnte nicht heruntergeladen werden: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 does not match the signed manifest.</source>
        <translation>%1 stimmt nicht mit dem signierten Manifest überein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The permissions of %1 cannot be set.</source>
        <translation>Die Berechtigungen von %1 können nicht gesetzt werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The record of the new version cannot be written.</source>
        <translation>Der Eintrag der neuen Version kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 is a folder in the installation, but the update holds a file of that name.</source>
        <translation>%1 ist in der Installation ein Ordner, die Aktualisierung enthält aber eine Datei dieses Namens.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is a folder.</source>
        <translation>%1 ist ein Ordner.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>An interrupted update has not been undone yet.</source>
        <translation>Eine unterbrochene Aktualisierung wurde noch nicht rückgängig gemacht.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update journal cannot be written in %1.</source>
        <translation>Das Aktualisierungsprotokoll kann in %1 nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 cannot be moved aside.</source>
        <translation>%1 kann nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 changed after it was checked.</source>
        <translation>%1 wurde nach der Prüfung verändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be put in place.</source>
        <translation>%1 kann nicht an seinen Platz gebracht werden.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>These files could not be put back: %1. Their old versions are in %2.</source>
        <translation>Diese Dateien konnten nicht zurückgelegt werden: %1. Ihre alten Versionen liegen in %2.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <location filename="../ui/dialogs/FAbout.ui" line="+90"/>
        <source>About text</source>
        <translation>Info-Text</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FAbout.cpp" line="+31"/>
        <source>About </source>
        <translation>Über </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Product Version: </source>
        <translation>Produktversion: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright (c) </source>
        <translation>Copyright (c) </translation>
    </message>
</context>
<context>
    <name>TfrmAnswer</name>
    <message>
        <location filename="../ui/dialogs/FAnswer.ui" line="+9"/>
        <source>Add Answer</source>
        <translation>Antwort hinzufügen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Answer:</source>
        <translation>&amp;Antwort:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmFormCode</name>
    <message>
        <location filename="../ui/dialogs/FFormCode.ui" line="+14"/>
        <source>Poll Output</source>
        <translation>Umfragecode</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>To display the poll on any web page, copy the following code and paste it on that page, wherever you&apos;d like the poll to appear.  The width and height values of the poll area/container are sample values. You are free to change them to your liking.</source>
        <translation>Um die Umfrage auf einer beliebigen Webseite anzuzeigen, kopieren Sie den folgenden Code und fügen Sie ihn dort auf der Seite ein, wo die Umfrage erscheinen soll.  Breite und Höhe des Umfragebereichs sind Beispielwerte. Sie können sie nach Belieben ändern.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Embed code</source>
        <translation>Einbettungscode</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Choose them with &quot;Sites That May Show the Polls...&quot; in the menu of the Results button.</source>
        <translation>Wählen Sie sie mit &quot;Websites, die die Umfragen zeigen dürfen...&quot; im Menü der Schaltfläche Ergebnisse.</translation>
    </message>
    <message>
        <source>Where polloptions.php beside the scripts lists the sites that may show the polls in a frame ($frame_ancestors), the page must be on a site in that list.</source>
        <translation>Wo polloptions.php neben den Skripten die Websites aufführt, die die Umfragen in einem Rahmen zeigen dürfen ($frame_ancestors), muss die Seite auf einer Website dieser Liste liegen.</translation>
    </message>
    <message>
        <source>Which sites may show the poll in a frame could not be read: %1</source>
        <translation>Welche Websites die Umfrage in einem Rahmen zeigen dürfen, konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Any site&apos;s pages may still show this poll in a frame, as before. Sites set up with the newer scripts allow only their own pages and the sites their owner lists.</source>
        <translation>Die Seiten jeder Website dürfen diese Umfrage wie bisher in einem Rahmen zeigen. Websites, die mit den neueren Skripten eingerichtet wurden, erlauben nur ihre eigenen Seiten und die Websites, die ihr Betreiber aufführt.</translation>
    </message>
    <message>
        <source>Any site&apos;s pages may show this poll in a frame.</source>
        <translation>Die Seiten jeder Website dürfen diese Umfrage in einem Rahmen zeigen.</translation>
    </message>
    <message>
        <source>Only pages of this site can show this poll in a frame: other sites&apos; pages cannot show it until you list those sites.</source>
        <translation>Nur Seiten dieser Website können diese Umfrage in einem Rahmen zeigen: Seiten anderer Websites können sie erst zeigen, wenn Sie diese Websites aufführen.</translation>
    </message>
    <message>
        <source>Pages of this site and of these sites may show this poll in a frame: %1. Other sites&apos; pages cannot show it until you list them.</source>
        <translation>Seiten dieser Website und dieser Websites dürfen diese Umfrage in einem Rahmen zeigen: %1. Seiten anderer Websites können sie erst zeigen, wenn Sie diese aufführen.</translation>
    </message>
</context>
<context>
    <name>TfrmLanguages</name>
    <message>
        <location filename="../ui/dialogs/FLanguages.ui" line="+14"/>
        <source>Visitor Languages</source>
        <translation>Besuchersprachen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Site&apos;s &amp;language:</source>
        <translation>&amp;Sprache der Website:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Site&apos;s language</source>
        <translation>Sprache der Website</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use the visitor&apos;s &amp;browser language</source>
        <translation>&amp;Browsersprache des Besuchers verwenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A visitor whose browser asks for one of these languages sees the poll in it; others see the site&apos;s language. A poll with a language of its own always shows in that language.</source>
        <translation>Besucher, deren Browser eine dieser Sprachen anfordert, sehen die Umfrage in dieser Sprache; alle anderen sehen die Sprache der Website. Eine Umfrage mit eigener Sprache erscheint immer in dieser Sprache.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Visitor &amp;texts in:</source>
        <translation>Besucher&amp;texte in:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Language of the visitor texts</source>
        <translation>Sprache der Besuchertexte</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Visitor texts</source>
        <translation>Besuchertexte</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your text</source>
        <translation>Ihr Text</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Type your own text in the last column to replace the translation on your site; clear it to use the translation again.</source>
        <translation>Geben Sie in der letzten Spalte Ihren eigenen Text ein, um die Übersetzung auf Ihrer Website zu ersetzen; leeren Sie das Feld, um wieder die Übersetzung zu verwenden.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FLanguages.cpp" line="+39"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>The visitor texts in this language could not be read: %1</source>
        <translation>Die Besuchertexte in dieser Sprache konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The site&apos;s language could not be saved: %1</source>
        <translation>Die Sprache der Website konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your text for &quot;%1&quot; could not be saved: %2</source>
        <translation>Ihr Text für „%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../ui/main/FMainPolls.cpp" line="+0"/>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainPolls.cpp" line="+0"/>
        <source>No Active</source>
        <translation>Nicht aktiv</translation>
    </message>
    <message>
        <location filename="../ui/main/FMain.ui" line="+14"/>
        <source>Quorvex</source>
        <translation>Quorvex</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Thanks, just show me the main application</source>
        <translation>Danke, bitte direkt zum Hauptprogramm</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>&amp;Generate Poll Output</source>
        <translation>&amp;Umfragecode erzeugen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Preview Poll</source>
        <translation>&amp;Vorschau der Umfrage</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>View &amp;Results</source>
        <translation>&amp;Ergebnisse anzeigen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Settings</source>
        <translation>Ein&amp;stellungen</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../ui/main/FMainBranding.cpp" line="+85"/>
        <source>Make Money</source>
        <translation>Geld verdienen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A&amp;bout</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+11"/>
        <source>Check News</source>
        <translation>Nachrichten abrufen</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+11"/>
        <source>Check Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+11"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+13"/>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Polls</source>
        <translation>Umfragen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Poll Title</source>
        <translation>Umfragetitel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select &amp;All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Clear Selection</source>
        <translation>Auswahl au&amp;fheben</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A&amp;dd Poll</source>
        <translation>Umfrage hin&amp;zufügen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Edit Poll</source>
        <translation>Umfrage bea&amp;rbeiten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>De&amp;lete Selected</source>
        <translation>Ausgewählte &amp;löschen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Dele&amp;te All</source>
        <translation>Alle lösc&amp;hen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Re&amp;fresh</source>
        <translation>A&amp;ktualisieren</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Quorvex on the web</source>
        <translation>Quorvex im Web</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Poll tips and support</source>
        <translation>Umfragetipps und Hilfe</translation>
    </message>
    <message>
        <location filename="../ui/main/FMain.cpp" line="+183"/>
        <location filename="../ui/main/FMainSites.cpp" line="+113"/>
        <source>%1

The stored password is kept unchanged. Type it again in Settings to use it on this computer.</source>
        <translation>%1

Das gespeicherte Passwort bleibt unverändert. Geben Sie es in den Einstellungen erneut ein, um es auf diesem Computer zu verwenden.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Welcome page</source>
        <translation>Willkommensseite</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The polls could not be loaded at start-up.</source>
        <translation>Die Umfragen konnten beim Start nicht geladen werden.</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainPolls.cpp" line="+76"/>
        <location line="+1"/>
        <source>Search polls</source>
        <translation>Umfragen durchsuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the polls whose title or description holds these words (Ctrl+F).</source>
        <translation>Zeigt die Umfragen, deren Titel oder Beschreibung diese Wörter enthält (Strg+F).</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The polls could not be loaded.</source>
        <translation>Die Umfragen konnten nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Your site answers from a new address. Put this address as the Site URL in Settings, so that the program goes there directly:
%1</source>
        <translation>Ihre Website antwortet unter einer neuen Adresse. Tragen Sie diese Adresse als Site-URL in den Einstellungen ein, damit das Programm sie direkt aufruft:
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is a trouble loading polls, please check your settings and your internet connection.</source>
        <translation>Beim Laden der Umfragen ist ein Problem aufgetreten. Bitte prüfen Sie Ihre Einstellungen und Ihre Internetverbindung.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>There are no themes to create a poll! Check your connection or install again your product!</source>
        <translation>Es gibt keine Designs, mit denen sich eine Umfrage anlegen lässt! Prüfen Sie Ihre Verbindung oder installieren Sie Ihr Produkt neu!</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+64"/>
        <location line="+10"/>
        <location line="+9"/>
        <location filename="../ui/main/FMainResults.cpp" line="-37"/>
        <location filename="../ui/main/FMainSites.cpp" line="+75"/>
        <source>You need to select first a poll.</source>
        <translation>Wählen Sie zuerst eine Umfrage aus.</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>The poll could not be loaded for editing.</source>
        <translation>Die Umfrage konnte nicht zum Bearbeiten geladen werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There are no themes! Check your connection or install again your product!</source>
        <translation>Es gibt keine Designs! Prüfen Sie Ihre Verbindung oder installieren Sie Ihr Produkt neu!</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Are you sure do you want to delete the selected polls?
<byte value="xd"/>This action will remove also the statistics related these polls.</source>
        <translation>Möchten Sie die ausgewählten Umfragen wirklich löschen?
<byte value="xd"/>Dabei werden auch die Statistiken dieser Umfragen entfernt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+15"/>
        <source>There is a trouble deleting polls, please check your settings and your internet connection.</source>
        <translation>Beim Löschen der Umfragen ist ein Problem aufgetreten. Bitte prüfen Sie Ihre Einstellungen und Ihre Internetverbindung.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Are you sure do you want to delete all?.
<byte value="xd"/> This action will remove also the statistics related these polls.</source>
        <translation>Möchten Sie wirklich alle Umfragen löschen?
<byte value="xd"/> Dabei werden auch die Statistiken dieser Umfragen entfernt.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Preview Poll</source>
        <translation>Vorschau der Umfrage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Preview Results</source>
        <translation>Vorschau der Ergebnisse</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The server settings script was saved as %1. Upload it beside the poll scripts on your site.</source>
        <translation>Das Server-Einstellungsskript wurde als %1 gespeichert. Laden Sie es neben die Umfrageskripte auf Ihre Website hoch.</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainPublisher.cpp" line="+71"/>
        <source>There&apos;s no news for this application!</source>
        <translation>Für dieses Programm gibt es keine Nachrichten!</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainResults.cpp" line="-57"/>
        <location line="+23"/>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Votes, shares and votes per day of the selected poll (Ctrl+R)</source>
        <translation>Stimmen, Anteile und Stimmen pro Tag der ausgewählten Umfrage (Strg+R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results of the selected poll</source>
        <translation>Ergebnisse der ausgewählten Umfrage</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+19"/>
        <source>Export All Results...</source>
        <translation>Alle Ergebnisse exportieren...</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Visitor Languages...</source>
        <translation>Besuchersprachen...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Recently Deleted...</source>
        <translation>Zuletzt gelöscht...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source> Until then &quot;View Results&quot; shows the results page of the site.</source>
        <translation> Bis dahin zeigt „Ergebnisse anzeigen“ die Ergebnisseite der Website.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Export All Results</source>
        <translation>Alle Ergebnisse exportieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>all results.csv</source>
        <translation>alle Ergebnisse.csv</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainBackup.cpp" line="+48"/>
        <location line="+5"/>
        <source>Back Up Site...</source>
        <translation>Website sichern...</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Saves every poll of this site, with its answers, themes, schedule and counts, in one file. The arrow holds the restore.</source>
        <translation>Speichert alle Umfragen dieser Website mit ihren Antworten, Designs, Zeitplänen und Zählerständen in einer Datei. Über den Pfeil stellen Sie eine Sicherung wieder her.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restore Backup...</source>
        <translation>Sicherung wiederherstellen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rece&amp;ntly Deleted...</source>
        <translation>Zuletzt &amp;gelöscht...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Polls deleted in the last days, which the site keeps until they are restored or the period has passed</source>
        <translation>In den letzten Tagen gelöschte Umfragen, die die Website aufbewahrt, bis sie wiederhergestellt werden oder der Zeitraum abgelaufen ist</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The poll scripts on your site are older than this program. Upload the newer scripts to back up and restore the site, copy and move polls between sites and get deleted polls back.</source>
        <translation>Die Umfrageskripte auf Ihrer Website sind älter als dieses Programm. Laden Sie die neueren Skripte hoch, um die Website zu sichern und wiederherzustellen, Umfragen zwischen Websites zu kopieren und zu verschieben und gelöschte Umfragen zurückzuholen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The site could not be backed up.</source>
        <translation>Die Website konnte nicht gesichert werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The site&apos;s backup could not be read, so it was not saved: %1</source>
        <translation>Die Sicherung der Website konnte nicht gelesen werden und wurde daher nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 backup %2.json</source>
        <translation>%1 Sicherung %2.json</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back Up Site</source>
        <translation>Website sichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+16"/>
        <source>Backup files (*.json);;All files (*)</source>
        <translation>Sicherungsdateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="-11"/>
        <location filename="../ui/main/FMainResults.cpp" line="+6"/>
        <source>The file &quot;%1&quot; could not be saved: %2</source>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>The backup of %n poll(s) was saved as %1.</source>
        <translation>
            <numerusform>Die Sicherung von %n Umfrage wurde als %1 gespeichert.</numerusform>
            <numerusform>Die Sicherung von %n Umfragen wurde als %1 gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file &quot;%1&quot; could not be read: %2</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file &quot;%1&quot; is not a backup this program can restore: %2</source>
        <translation>Die Datei „%1“ ist keine Sicherung, die dieses Programm wiederherstellen kann: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace every poll on %1 by the polls of the backup? The polls on the site now go to Recently Deleted, where they can be restored.</source>
        <translation>Alle Umfragen auf %1 durch die Umfragen der Sicherung ersetzen? Die jetzigen Umfragen der Website kommen unter „Zuletzt gelöscht“, wo sie wiederhergestellt werden können.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Restoring the backup...</source>
        <translation>Sicherung wird wiederhergestellt...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Restoring the backup: piece %1 of %2 is in.</source>
        <translation>Sicherung wird wiederhergestellt: Teil %1 von %2 ist übertragen.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n poll(s) came in</source>
        <translation>
            <numerusform>%n Umfrage übernommen</numerusform>
            <numerusform>%n Umfragen übernommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n theme(s) found or added.</source>
        <translation>
            <numerusform>%n Design gefunden oder hinzugefügt.</numerusform>
            <numerusform>%n Designs gefunden oder hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../ui/main/FMainSites.cpp" line="-160"/>
        <source>%1 is now %2</source>
        <translation>%1 ist jetzt %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Poll ids that changed (update the pages that show them): %1.</source>
        <translation>Geänderte Umfrage-IDs (passen Sie die Seiten an, die sie zeigen): %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup could not be restored in full.</source>
        <translation>Die Sicherung konnte nicht vollständig wiederhergestellt werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The restore was stopped before the rest.</source>
        <translation>Die Wiederherstellung wurde vor dem Rest angehalten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The backup was restored.</source>
        <translation>Die Sicherung wurde wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The list of recently deleted polls could not be loaded.</source>
        <translation>Die Liste der zuletzt gelöschten Umfragen konnte nicht geladen werden.</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>The deleted polls stay in Recently Deleted for %n day(s).</source>
        <translation>
            <numerusform>Die gelöschten Umfragen bleiben %n Tag unter „Zuletzt gelöscht“.</numerusform>
            <numerusform>Die gelöschten Umfragen bleiben %n Tage unter „Zuletzt gelöscht“.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/main/FMainResults.cpp" line="+31"/>
        <source>Scheduled</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closed</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <location filename="../publisher/LiveUpdate.cpp" line="+100"/>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Another copy of this application is running from %1. Close it, then check for updates again.</source>
        <translation>Eine andere Kopie dieses Programms läuft aus %1. Schließen Sie sie und suchen Sie dann erneut nach Updates.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>An update of this application is already under way from %1.</source>
        <translation>Eine Aktualisierung dieses Programms aus %1 läuft bereits.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update cannot start: %1 cannot be written.</source>
        <translation>Die Aktualisierung kann nicht beginnen: %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update cannot start: the lock %1 cannot be taken.</source>
        <translation>Die Aktualisierung kann nicht beginnen: Die Sperre %1 kann nicht gesetzt werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The updater could not be started: %1</source>
        <translation>Das Aktualisierungsprogramm konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The check for updates failed: %1</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There&apos;s no new updates for this application!</source>
        <translation>Für dieses Programm gibt es keine neuen Updates!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Version %1 of this application has been published. This copy was installed by your package manager, which also updates it once the package is there, for example with:
sudo apt-get update &amp;&amp; sudo apt-get install quorvex</source>
        <translation>Version %1 dieses Programms ist erschienen. Diese Kopie wurde von Ihrer Paketverwaltung installiert, die sie auch aktualisiert, sobald das Paket bereitsteht, zum Beispiel mit:
sudo apt-get update &amp;&amp; sudo apt-get install quorvex</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version %1 of this application has been published, but this copy cannot update itself: you cannot change the files in its folder. Ask whoever installed it to update it.</source>
        <translation>Version %1 dieses Programms ist erschienen, aber diese Kopie kann sich nicht selbst aktualisieren: Sie dürfen die Dateien in ihrem Ordner nicht ändern. Bitten Sie die Person, die sie installiert hat, sie zu aktualisieren.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is a new update: (version %1) available for your application!. Do you want download this update now?</source>
        <translation>Ein neues Update (Version %1) für Ihr Programm ist verfügbar! Möchten Sie dieses Update jetzt herunterladen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The updater module is missing. Please reinstall again the current version!</source>
        <translation>Das Aktualisierungsmodul fehlt. Bitte installieren Sie die aktuelle Version erneut!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To update your software the application will close to
<byte value="xd"/>replace some files. Do you want to update now?</source>
        <translation>Um Ihre Software zu aktualisieren, wird das Programm geschlossen, um
<byte value="xd"/>einige Dateien zu ersetzen. Möchten Sie jetzt aktualisieren?</translation>
    </message>
    <message>
        <location filename="../publisher/NewMessageCheck.cpp" line="+33"/>
        <source>You&apos;ve Got A Message!</source>
        <translation>Sie haben eine Nachricht!</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainLanguages.cpp" line="+13"/>
        <source>The site&apos;s visitor languages could not be read.</source>
        <translation>Die Besuchersprachen der Website konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainSites.cpp" line="+17"/>
        <source>S&amp;ite:</source>
        <translation>&amp;Website:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The site whose polls are listed. Ctrl+1 to Ctrl+9 choose a site by its place in this list, Ctrl+PgDown and Ctrl+PgUp the next and the previous one.</source>
        <translation>Die Website, deren Umfragen aufgelistet sind. Strg+1 bis Strg+9 wählen eine Website nach ihrer Position in dieser Liste, Strg+Bild ab und Strg+Bild auf die nächste und die vorherige.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Site</source>
        <translation>Website</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>this site</source>
        <translation>diese Website</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Copy to Site</source>
        <translation>Auf Website kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move to Site</source>
        <translation>Auf Website verschieben</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The settings of %1 could not be read: %2</source>
        <translation>Die Einstellungen von %1 konnten nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has no Site URL yet. Choose it above the list and enter its values in Settings first.</source>
        <translation>%1 hat noch keine Site-URL. Wählen Sie die Website über der Liste und tragen Sie zuerst ihre Werte in den Einstellungen ein.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Move %n poll(s) from %1 to %2? They are deleted here once %2 has them, and stay in Recently Deleted if the scripts here keep what they delete.</source>
        <translation>
            <numerusform>%n Umfrage von %1 nach %2 verschieben? Sie wird hier gelöscht, sobald %2 sie hat, und bleibt unter „Zuletzt gelöscht“, wenn die Skripte hier Gelöschtes aufbewahren.</numerusform>
            <numerusform>%n Umfragen von %1 nach %2 verschieben? Sie werden hier gelöscht, sobald %2 sie hat, und bleiben unter „Zuletzt gelöscht“, wenn die Skripte hier Gelöschtes aufbewahren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Copy %n poll(s) from %1 to %2, with their themes?</source>
        <translation>
            <numerusform>%n Umfrage von %1 nach %2 kopieren, mit ihrem Design?</numerusform>
            <numerusform>%n Umfragen von %1 nach %2 kopieren, mit ihren Designs?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The polls could not be read from %1.</source>
        <translation>Die Umfragen konnten nicht von %1 gelesen werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The polls could not be read from %1: %2</source>
        <translation>Die Umfragen konnten nicht von %1 gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The poll scripts on %1 are older than this program. Upload the newer scripts there to copy and move polls, back up and restore sites and get deleted polls back.</source>
        <translation>Die Umfrageskripte auf %1 sind älter als dieses Programm. Laden Sie dort die neueren Skripte hoch, um Umfragen zu kopieren und zu verschieben, Websites zu sichern und wiederherzustellen und gelöschte Umfragen zurückzuholen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The polls could not be copied to %1.</source>
        <translation>Die Umfragen konnten nicht nach %1 kopiert werden.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n poll(s) arrived there before the failure.</source>
        <translation>
            <numerusform>%n Umfrage kam vor dem Fehler dort an.</numerusform>
            <numerusform>%n Umfragen kamen vor dem Fehler dort an.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was deleted here.</source>
        <translation>Hier wurde nichts gelöscht.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n poll(s) moved to %1.</source>
        <translation>
            <numerusform>%n Umfrage nach %1 verschoben.</numerusform>
            <numerusform>%n Umfragen nach %1 verschoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n poll(s) copied to %1.</source>
        <translation>
            <numerusform>%n Umfrage nach %1 kopiert.</numerusform>
            <numerusform>%n Umfragen nach %1 kopiert.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Poll ids that changed there (update the pages that show them): %1.</source>
        <translation>Dort geänderte Umfrage-IDs (passen Sie die Seiten an, die sie zeigen): %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n poll(s) did not arrive there and stay here.</source>
        <translation>
            <numerusform>%n Umfrage kam dort nicht an und bleibt hier.</numerusform>
            <numerusform>%n Umfragen kamen dort nicht an und bleiben hier.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The polls could not be deleted here; they are now on both sites.</source>
        <translation>Die Umfragen konnten hier nicht gelöscht werden; sie sind jetzt auf beiden Websites.</translation>
    </message>
    <message>
        <source>The backup could not be stored on this computer: %1</source>
        <translation>Die Sicherung konnte auf diesem Computer nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The sites that may show the polls could not be read: %1</source>
        <translation>Die Websites, die die Umfragen zeigen dürfen, konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Voting Codes...</source>
        <translation>Abstimmungscodes...</translation>
    </message>
    <message>
        <source>Import from WP-Polls...</source>
        <translation>Aus WP-Polls importieren...</translation>
    </message>
    <message>
        <source>Sites That May Show the Polls...</source>
        <translation>Websites, die die Umfragen zeigen dürfen...</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the list of sites. %1 is chosen as soon as it has finished.</source>
        <translation>Eine andere Kopie des Programms ändert gerade die Liste der Websites. %1 wird gewählt, sobald sie fertig ist.</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Nicht mehr warten</translation>
    </message>
    <message>
        <source>Waiting for the Sites</source>
        <translation>Warten auf die Websites</translation>
    </message>
    <message>
        <source>The polls chosen make more than %1 MB, more than a copy between sites carries at once. Copy fewer polls at a time, or back up this site and restore the file on %2.</source>
        <translation>Die gewählten Umfragen umfassen mehr als %1 MB, mehr als eine Kopie zwischen Websites auf einmal trägt. Kopieren Sie weniger Umfragen auf einmal, oder sichern Sie diese Website und stellen Sie die Datei auf %2 wieder her.</translation>
    </message>
</context>
<context>
    <name>TfrmNews</name>
    <message>
        <location filename="../ui/dialogs/FNews.ui" line="+14"/>
        <location line="+31"/>
        <source>News</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>News Title</source>
        <translation>Titel der Nachricht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Published</source>
        <translation>Veröffentlicht</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FNews.cpp" line="+69"/>
        <source>News text</source>
        <translation>Nachrichtentext</translation>
    </message>
</context>
<context>
    <name>TfrmPoll</name>
    <message>
        <location filename="../ui/dialogs/FPoll.ui" line="+14"/>
        <source>Add Poll</source>
        <translation>Umfrage hinzufügen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+359"/>
        <location line="+59"/>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <location line="-405"/>
        <source>&amp;Question:</source>
        <translation>&amp;Frage:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Description: </source>
        <translation>&amp;Beschreibung: </translation>
    </message>
    <message>
        <location line="+23"/>
        <source> &amp;Width:</source>
        <translation> B&amp;reite:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>A&amp;ctive</source>
        <translation>A&amp;ktiv</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>T&amp;heme:</source>
        <translation>&amp;Design:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Edit Theme</source>
        <translation>Design &amp;bearbeiten</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+125"/>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+146"/>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>Answer 1</source>
        <translation>Antwort 1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Answer 2</source>
        <translation>Antwort 2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Answer 3</source>
        <translation>Antwort 3</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+59"/>
        <source>&amp;URL:</source>
        <translation>&amp;URL:</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+59"/>
        <source>&amp;Image:</source>
        <translation>B&amp;ild:</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+59"/>
        <source>&amp;Visible</source>
        <translation>&amp;Sichtbar</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+45"/>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Question &amp;Type:</source>
        <translation>Frage&amp;typ:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>One Answer (Radio Buttons)</source>
        <translation>Eine Antwort (Optionsfelder)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>One Answer (Drop Down Menu)</source>
        <translation>Eine Antwort (Auswahlliste)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Multiple answers (Check Boxes)</source>
        <translation>Mehrere Antworten (Kontrollkästchen)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Answers (Warning: If you make any changes on this section, all related responses will be deleted)</source>
        <translation>Antworten (Achtung: Wenn Sie in diesem Bereich etwas ändern, werden alle zugehörigen Stimmen gelöscht)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Answer1</source>
        <translation>Antwort1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answer2</source>
        <translation>Antwort2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answer3</source>
        <translation>Antwort3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Edit</source>
        <translation>B&amp;earbeiten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FPoll.cpp" line="+131"/>
        <location line="+5"/>
        <source>Edit Poll</source>
        <translation>Umfrage bearbeiten</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Please provide a Poll Title.</source>
        <translation>Bitte geben Sie einen Umfragetitel ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please select a theme for this poll on the Theme page.</source>
        <translation>Bitte wählen Sie auf der Seite „Design“ ein Design für diese Umfrage.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please select the unit of the poll&apos;s width.</source>
        <translation>Bitte wählen Sie die Einheit für die Breite der Umfrage.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the question type.</source>
        <translation>Bitte wählen Sie den Fragetyp.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This poll title don&apos;t exists. Please close the edit windows and try again.</source>
        <translation>Diesen Umfragetitel gibt es nicht. Bitte schließen Sie die Bearbeitungsfenster und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This poll title already exists. Please enter a new title.</source>
        <translation>Diesen Umfragetitel gibt es schon. Bitte geben Sie einen neuen Titel ein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is a trouble editing this poll, please check your settings and your internet connection.</source>
        <translation>Beim Bearbeiten dieser Umfrage ist ein Problem aufgetreten. Bitte prüfen Sie Ihre Einstellungen und Ihre Internetverbindung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a trouble adding this poll, please check your settings and your internet connection.</source>
        <translation>Beim Hinzufügen dieser Umfrage ist ein Problem aufgetreten. Bitte prüfen Sie Ihre Einstellungen und Ihre Internetverbindung.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>A poll can have at most %1 answers.</source>
        <translation>Eine Umfrage kann höchstens %1 Antworten haben.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Edit Answer</source>
        <translation>Antwort bearbeiten</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FPollSchedule.cpp" line="+18"/>
        <source>&amp;Schedule and Results...</source>
        <translation>&amp;Zeitplan und Ergebnisse...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set when voting opens and closes, and who sees the results.</source>
        <translation>Legen Sie fest, wann die Abstimmung beginnt und endet und wer die Ergebnisse sieht.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Newer poll scripts add vote integrity. Upload the scripts that came with this program to set it.</source>
        <translation>Neuere Umfrageskripte bringen Stimmenintegrität. Laden Sie die Skripte hoch, die mit diesem Programm geliefert wurden, um sie einzustellen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The vote integrity mode could not be read: %1</source>
        <translation>Der Integritätsmodus konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the new poll was not found in the list.</source>
        <translation>die neue Umfrage wurde in der Liste nicht gefunden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The poll was saved, but its schedule could not be saved: %1</source>
        <translation>Die Umfrage wurde gespeichert, ihr Zeitplan aber nicht: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The poll was saved, but its vote integrity mode could not be saved: %1</source>
        <translation>Die Umfrage wurde gespeichert, ihr Integritätsmodus aber nicht: %1</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FPollLanguage.cpp" line="+40"/>
        <source>Language of the poll&apos;s pages</source>
        <translation>Sprache der Umfrageseiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+32"/>
        <source>Site&apos;s language</source>
        <translation>Sprache der Website</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>&amp;Language:</source>
        <translation>S&amp;prache:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Newer poll scripts add visitor languages. Upload the scripts that came with this program to set a poll&apos;s language.</source>
        <translation>Neuere Umfrageskripte bringen Besuchersprachen. Laden Sie die Skripte hoch, die mit diesem Programm geliefert wurden, um die Sprache einer Umfrage festzulegen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The poll&apos;s language could not be read: %1</source>
        <translation>Die Sprache der Umfrage konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The site&apos;s language is %1.</source>
        <translation>Die Sprache der Website ist %1.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The poll was saved, but its language could not be saved: %1</source>
        <translation>Die Umfrage wurde gespeichert, ihre Sprache aber nicht: %1</translation>
    </message>
</context>
<context>
    <name>TfrmPreview</name>
    <message>
        <location filename="../ui/dialogs/FPreview.ui" line="+14"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FPreview.cpp" line="+18"/>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>TfrmRestore</name>
    <message>
        <location filename="../ui/dialogs/FRestore.ui" line="+14"/>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Add the backup&apos;s polls to the polls on the site</source>
        <translation>Die Umfragen der Sicherung zu den Umfragen der Website &amp;hinzufügen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Replace the polls on the site (they go to Recently Deleted)</source>
        <translation>Die Umfragen der Website &amp;ersetzen (sie kommen unter „Zuletzt gelöscht“)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restore the &amp;counts (votes per answer, voters, votes per day)</source>
        <translation>&amp;Zählerstände wiederherstellen (Stimmen je Antwort, Teilnehmende, Stimmen pro Tag)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FRestore.cpp" line="+20"/>
        <source>Take the &amp;counts along (votes per answer, voters, votes per day)</source>
        <translation>&amp;Zählerstände mitnehmen (Stimmen je Antwort, Teilnehmende, Stimmen pro Tag)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move to Site</source>
        <translation>Auf Website verschieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy to Site</source>
        <translation>Auf Website kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup was written without counts.</source>
        <translation>Die Sicherung wurde ohne Zählerstände geschrieben.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>an unnamed site</source>
        <translation>einer unbenannten Website</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This backup of %1 was written on %2 (the site&apos;s time).</source>
        <translation>Diese Sicherung von %1 wurde am %2 geschrieben (Zeit der Website).</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>It holds %n poll(s)</source>
        <translation>
            <numerusform>Sie enthält %n Umfrage</numerusform>
            <numerusform>Sie enthält %n Umfragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n Design</numerusform>
            <numerusform>%n Designs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n vote(s).</source>
        <translation>
            <numerusform>%n Stimme.</numerusform>
            <numerusform>%n Stimmen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no counts.</source>
        <translation>keine Zählerstände.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore it into %1?</source>
        <translation>In %1 wiederherstellen?</translation>
    </message>
</context>
<context>
    <name>TfrmResults</name>
    <message>
        <location filename="../ui/dialogs/FResults.ui" line="+14"/>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Loading results</source>
        <translation>Ergebnisse werden geladen</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;Answers</source>
        <translation>&amp;Antworten</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Answers with votes and shares</source>
        <translation>Antworten mit Stimmen und Anteilen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+95"/>
        <location line="+40"/>
        <location filename="../ui/dialogs/FResults.cpp" line="+169"/>
        <location filename="../ui/dialogs/FResultsIntegrity.cpp" line="+124"/>
        <source>Votes</source>
        <translation>Stimmen</translation>
    </message>
    <message>
        <location line="-130"/>
        <location line="+95"/>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Votes per &amp;Day</source>
        <translation>Stimmen pro &amp;Tag</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Votes per &amp;Hour</source>
        <translation>Stimmen pro &amp;Stunde</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Integrity</source>
        <translation>&amp;Integrität</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Busiest &amp;networks (keyed hashes, never addresses):</source>
        <translation>Aktivste &amp;Netzwerke (Hashes mit Schlüssel, nie Adressen):</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Busiest networks with their votes and shares</source>
        <translation>Aktivste Netzwerke mit ihren Stimmen und Anteilen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../ui/dialogs/FResultsIntegrity.cpp" line="+2"/>
        <source>Suspicious</source>
        <translation>Verdächtig</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Discards &amp;made:</source>
        <translation>&amp;Bisherige Verwerfungen:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discards of suspicious votes</source>
        <translation>Verwerfungen verdächtiger Stimmen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Made</source>
        <translation>Vorgenommen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Discard &amp;Suspicious Votes...</source>
        <translation>Verdächtige Stimmen &amp;verwerfen...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Undo Discard</source>
        <translation>Verwerfen &amp;rückgängig machen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Refresh</source>
        <translation>A&amp;ktualisieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Results as &amp;CSV...</source>
        <translation>Ergebnisse als &amp;CSV speichern...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Daily &amp;Votes as CSV...</source>
        <translation>Ta&amp;gesstimmen als CSV speichern...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Chart as &amp;PNG...</source>
        <translation>Diagramm als &amp;PNG speichern...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FResults.cpp" line="-99"/>
        <source>Chart of the votes per answer</source>
        <translation>Diagramm der Stimmen pro Antwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart of the votes per day</source>
        <translation>Diagramm der Stimmen pro Tag</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Results: %1</source>
        <translation>Ergebnisse: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Total votes: %1</source>
        <translation>Stimmen insgesamt: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voters: %1</source>
        <translation>Teilnehmende: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not active</source>
        <translation>Nicht aktiv</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scheduled: voting opens %1%2</source>
        <translation>Geplant: Abstimmung beginnt %1%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closed: voting ended %1%2</source>
        <translation>Beendet: Abstimmung endete %1%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voting closes %1%2</source>
        <translation>Abstimmung endet %1%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visitors see the results always</source>
        <translation>Besucher sehen die Ergebnisse immer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visitors never see the results</source>
        <translation>Besucher sehen die Ergebnisse nie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visitors see the results after voting</source>
        <translation>Besucher sehen die Ergebnisse nach der Abstimmung</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Votes per answer</source>
        <translation>Stimmen pro Antwort</translation>
    </message>
    <message>
        <location line="+32"/>
        <location filename="../ui/dialogs/FResultsIntegrity.cpp" line="+34"/>
        <source>No votes yet</source>
        <translation>Noch keine Stimmen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Votes per day</source>
        <translation>Stimmen pro Tag</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The results could not be refreshed: %1</source>
        <translation>Die Ergebnisse konnten nicht aktualisiert werden: %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The file &quot;%1&quot; could not be saved: %2</source>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save Results as CSV</source>
        <translation>Ergebnisse als CSV speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 results.csv</source>
        <translation>%1 Ergebnisse.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Save Daily Votes as CSV</source>
        <translation>Tagesstimmen als CSV speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 per day.csv</source>
        <translation>%1 pro Tag.csv</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The chart could not be drawn as an image.</source>
        <translation>Das Diagramm konnte nicht als Bild erstellt werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Chart as PNG</source>
        <translation>Diagramm als PNG speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 per day.png</source>
        <translation>%1 pro Tag.png</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 per hour.png</source>
        <translation>%1 pro Stunde.png</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 results.png</source>
        <translation>%1 Ergebnisse.png</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PNG images (*.png);;All files (*)</source>
        <translation>PNG-Bilder (*.png);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FResultsIntegrity.cpp" line="-105"/>
        <source>Chart of the votes per hour</source>
        <translation>Diagramm der Stimmen pro Stunde</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Adaptive</source>
        <translation>Adaptiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suspicious votes: %1</source>
        <translation>Verdächtige Stimmen: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discarded votes: %1</source>
        <translation>Verworfene Stimmen: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Refused votes: %1</source>
        <translation>Abgewiesene Stimmen: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vote integrity: %1</source>
        <translation>Stimmenintegrität: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Newer poll scripts add vote integrity: votes per hour, the busiest networks, and suspicious votes that you can discard.</source>
        <translation>Neuere Umfrageskripte bringen Stimmenintegrität: Stimmen pro Stunde, die aktivsten Netzwerke und verdächtige Stimmen, die Sie verwerfen können.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vote integrity could not be read: %1</source>
        <translation>Die Stimmenintegrität konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refused</source>
        <translation>Abgewiesen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Votes per hour</source>
        <translation>Stimmen pro Stunde</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undone</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>A discard can be undone only while the poll takes votes.</source>
        <translation>Ein Verwerfen lässt sich nur rückgängig machen, solange die Umfrage Stimmen annimmt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Discard the 1 suspicious vote of this poll? It is taken out of the counts.</source>
        <translation>Die verdächtige Stimme dieser Umfrage verwerfen? Sie wird aus der Zählung genommen.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Discard the %Ln suspicious votes of this poll? They are taken out of the counts.</source>
        <translation>
            <numerusform>Die %Ln verdächtige Stimme dieser Umfrage verwerfen? Sie wird aus der Zählung genommen.</numerusform>
            <numerusform>Die %Ln verdächtigen Stimmen dieser Umfrage verwerfen? Sie werden aus der Zählung genommen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Put the 1 vote of the discard made %1 back into the counts?</source>
        <translation>Die Stimme des Verwerfens vom %1 wieder in die Zählung aufnehmen?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Put the %Ln votes of the discard made %1 back into the counts?</source>
        <translation>
            <numerusform>Die %Ln Stimme des Verwerfens vom %1 wieder in die Zählung aufnehmen?</numerusform>
            <numerusform>Die %Ln Stimmen des Verwerfens vom %1 wieder in die Zählung aufnehmen?</numerusform>
        </translation>
    </message>
    <message>
        <location line="-27"/>
        <source>You can undo this while the poll takes votes.</source>
        <translation>Sie können dies rückgängig machen, solange die Umfrage Stimmen annimmt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The suspicious votes could not be discarded: %1</source>
        <translation>Die verdächtigen Stimmen konnten nicht verworfen werden: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There were no suspicious votes left to discard.</source>
        <translation>Es gab keine verdächtigen Stimmen mehr zu verwerfen.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The discard could not be undone: %1</source>
        <translation>Das Verwerfen konnte nicht rückgängig gemacht werden: %1</translation>
    </message>
    <message>
        <source>Wid&amp;er networks (IPv4 /16, IPv6 /32; keyed hashes):</source>
        <translation>Üb&amp;ergeordnete Netzwerke (IPv4 /16, IPv6 /32; Hashes mit Schlüssel):</translation>
    </message>
    <message>
        <source>Busiest wider networks with their votes and shares</source>
        <translation>Aktivste übergeordnete Netzwerke mit ihren Stimmen und Anteilen</translation>
    </message>
    <message>
        <source>Wider network</source>
        <translation>Übergeordnetes Netzwerk</translation>
    </message>
    <message>
        <source>Votes per hour &amp;for each answer (in brackets: of a surge):</source>
        <translation>Stimmen je Stunde &amp;für jede Antwort (in Klammern: aus einem Ansturm):</translation>
    </message>
    <message>
        <source>Votes per hour for each answer, newest hour first</source>
        <translation>Stimmen je Stunde für jede Antwort, neueste Stunde zuerst</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Limited to</source>
        <translation>Beschränkt auf</translation>
    </message>
    <message>
        <source>Double-click an answer&apos;s votes to review that hour&apos;s surge for discarding.</source>
        <translation>Doppelklicken Sie auf die Stimmen einer Antwort, um den Ansturm dieser Stunde zum Verwerfen zu prüfen.</translation>
    </message>
    <message>
        <source>Without the site&apos;s voter key lately, so their visitors could not vote: %1. Copy pollkey.php there from another front end&apos;s poll folder.</source>
        <translation>Zuletzt ohne den Stimmschlüssel der Website, daher konnten ihre Besucher nicht abstimmen: %1. Kopieren Sie pollkey.php aus dem Umfrageordner eines anderen Frontends dorthin.</translation>
    </message>
    <message>
        <source>Newer poll scripts add the votes per wider network and per hour for each answer, and show what a discard takes before it is made.</source>
        <translation>Neuere Umfrageskripte bringen die Stimmen je übergeordnetem Netzwerk und je Stunde für jede Antwort und zeigen vor dem Verwerfen, was es herausnimmt.</translation>
    </message>
    <message>
        <source>The spread of the votes could not be read: %1</source>
        <translation>Die Verteilung der Stimmen konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Networks with votes: %1</source>
        <translation>Netzwerke mit Stimmen: %1</translation>
    </message>
    <message>
        <source>Wider networks: %1</source>
        <translation>Übergeordnete Netzwerke: %1</translation>
    </message>
    <message>
        <source>Votes of a poll-wide surge still counted: %1</source>
        <translation>Noch gezählte Stimmen eines umfrageweiten Ansturms: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active, its votes erased</source>
        <translation>Aktiv, seine Stimmen gelöscht</translation>
    </message>
    <message>
        <source>Suspicious votes</source>
        <translation>Verdächtige Stimmen</translation>
    </message>
    <message>
        <source>networks %1</source>
        <translation>Netzwerke %1</translation>
    </message>
    <message>
        <source>answer %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <source>answers %1</source>
        <translation>Antworten %1</translation>
    </message>
    <message>
        <source>hours %1 to %2</source>
        <translation>Stunden %1 bis %2</translation>
    </message>
    <message>
        <source>first</source>
        <translation>erste</translation>
    </message>
    <message>
        <source>last</source>
        <translation>letzte</translation>
    </message>
    <message>
        <source>The votes of this discard were erased with the poll&apos;s voter records after the retention period.</source>
        <translation>Die Stimmen dieses Verwerfens wurden nach der Aufbewahrungsfrist mit den Teilnehmerdaten der Umfrage gelöscht.</translation>
    </message>
    <message>
        <source>What a discard would take could not be read: %1</source>
        <translation>Was ein Verwerfen herausnähme, konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>There were no votes left to discard.</source>
        <translation>Es waren keine Stimmen mehr zu verwerfen.</translation>
    </message>
    <message>
        <source>Newer poll scripts show what a discard takes before it is made.</source>
        <translation>Neuere Umfrageskripte zeigen vor dem Verwerfen, was es herausnimmt.</translation>
    </message>
</context>
<context>
    <name>TfrmSchedule</name>
    <message>
        <location filename="../ui/dialogs/FSchedule.ui" line="+14"/>
        <source>Schedule and Results</source>
        <translation>Zeitplan und Ergebnisse</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Voting &amp;opens:</source>
        <translation>Abstimmung &amp;beginnt:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+20"/>
        <source>yyyy-MM-dd HH:mm</source>
        <translation>dd.MM.yyyy HH:mm</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Opening date and time</source>
        <translation>Datum und Uhrzeit des Beginns</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Voting &amp;closes:</source>
        <translation>Abstimmung &amp;endet:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Closing date and time</source>
        <translation>Datum und Uhrzeit des Endes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Visitors see the &amp;results:</source>
        <translation>Besucher sehen die E&amp;rgebnisse:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>After voting</source>
        <translation>Nach der Abstimmung</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+37"/>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Never (only in the program)</source>
        <translation>Nie (nur im Programm)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vote &amp;integrity:</source>
        <translation>Stimmen&amp;integrität:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vote integrity</source>
        <translation>Stimmenintegrität</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adaptive</source>
        <translation>Adaptiv</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Adaptive makes fast-voting networks work first; Always, every voter.</source>
        <translation>Adaptiv lässt schnell abstimmende Netzwerke zuerst rechnen; Immer jeden Teilnehmenden.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FSchedule.cpp" line="+57"/>
        <source>Times are in the site&apos;s time zone.</source>
        <translation>Die Zeiten gelten in der Zeitzone der Website.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Times are in the site&apos;s time zone (%1).</source>
        <translation>Die Zeiten gelten in der Zeitzone der Website (%1).</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Open while active</source>
        <translation>Offen, solange aktiv</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens %1</source>
        <translation>Beginnt %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes %1</source>
        <translation>Endet %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open %1 to %2</source>
        <translation>Offen von %1 bis %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results always shown</source>
        <translation>Ergebnisse immer sichtbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results never shown</source>
        <translation>Ergebnisse nie sichtbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results after voting</source>
        <translation>Ergebnisse nach der Abstimmung</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Voting must close after it opens.</source>
        <translation>Die Abstimmung muss enden, nachdem sie begonnen hat.</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <location filename="../ui/dialogs/FSettings.ui" line="+14"/>
        <location filename="../ui/dialogs/FSettings.cpp" line="+329"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Site URL:</source>
        <translation>&amp;Site-URL:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>MYSQL &amp;Host:</source>
        <translation>MySQL-&amp;Host:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Polls &amp;Database:</source>
        <translation>Umfrage-&amp;Datenbank:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Database &amp;User:</source>
        <translation>Daten&amp;bankbenutzer:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>User &amp;Password:</source>
        <translation>Benutzer&amp;passwort:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FSettings.cpp" line="-176"/>
        <source>stored password unreadable: type it again</source>
        <translation>gespeichertes Passwort nicht lesbar: bitte neu eingeben</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>This Site URL starts with http://: anyone on the network path can read every request, including a code made from the database password, and try passwords against it offline. Use https:// if the site has it (Test Connection checks).</source>
        <translation>Diese Site-URL beginnt mit http://: Jeder auf dem Netzwerkweg kann jede Anfrage mitlesen, auch einen aus dem Datenbankpasswort gebildeten Code, und damit offline Passwörter ausprobieren. Verwenden Sie https://, wenn die Website es unterstützt („Verbindung testen“ prüft das).</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Test Connection</source>
        <translation>Verbindung &amp;testen</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>&amp;Language:</source>
        <translation>Spr&amp;ache:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The stored database password could not be read on this computer. Type it again in User Password.</source>
        <translation>Das gespeicherte Datenbankpasswort konnte auf diesem Computer nicht gelesen werden. Geben Sie es unter „Benutzerpasswort“ erneut ein.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Quorvex shows its texts in the chosen language when it is next started.</source>
        <translation>Quorvex zeigt seine Texte beim nächsten Start in der gewählten Sprache.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The same site answers on https://, where nobody on the way can read the requests. Use %1 as the Site URL?</source>
        <translation>Dieselbe Website antwortet unter https://, wo niemand unterwegs die Anfragen mitlesen kann. %1 als Site-URL verwenden?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Sit&amp;e:</source>
        <translation>&amp;Website:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Site</source>
        <translation>Website</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The site whose values are shown. Choosing another one keeps what you typed for this one.</source>
        <translation>Die Website, deren Werte angezeigt werden. Wenn Sie eine andere wählen, bleibt erhalten, was Sie für diese eingegeben haben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ne&amp;w...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds a site and shows its values, empty, to fill in</source>
        <translation>Fügt eine Website hinzu und zeigt ihre noch leeren Werte zum Ausfüllen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;name...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Renames the site shown</source>
        <translation>Benennt die angezeigte Website um</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remo&amp;ve</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removes the site shown from this program; its polls stay on the site</source>
        <translation>Entfernt die angezeigte Website aus diesem Programm; ihre Umfragen bleiben auf der Website</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Settings - %1</source>
        <translation>Einstellungen - %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>New Site</source>
        <translation>Neue Website</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name of the new site:</source>
        <translation>Name der neuen Website:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Rename Site</source>
        <translation>Website umbenennen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New name of %1:</source>
        <translation>Neuer Name für %1:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Remove %1 from this program? Its values and stored password are deleted from this computer; its polls stay on the site.</source>
        <translation>%1 aus diesem Programm entfernen? Ihre Werte und das gespeicherte Passwort werden von diesem Computer gelöscht; ihre Umfragen bleiben auf der Website.</translation>
    </message>
</context>
<context>
    <name>TfrmTheme</name>
    <message>
        <location filename="../ui/dialogs/FTheme.ui" line="+14"/>
        <source>Edit Theme</source>
        <translation>Design bearbeiten</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Theme Title:</source>
        <translation>Designtitel:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Poll Border Width:</source>
        <translation>Rahmenbreite:</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+81"/>
        <location line="+91"/>
        <source>Background Color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>Poll Border Color:</source>
        <translation>Rahmenfarbe:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Result Bars Color:</source>
        <translation>Farbe der Ergebnisbalken:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Button Text:</source>
        <translation>Schaltflächentext:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Header Settings</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+91"/>
        <location line="+78"/>
        <location line="+78"/>
        <source>Fore Color:</source>
        <translation>Textfarbe:</translation>
    </message>
    <message>
        <location line="-234"/>
        <location line="+91"/>
        <location line="+78"/>
        <location line="+78"/>
        <source>Font Name:</source>
        <translation>Schriftart:</translation>
    </message>
    <message>
        <location line="-234"/>
        <location line="+91"/>
        <location line="+78"/>
        <location line="+78"/>
        <source>Font Size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <location line="-222"/>
        <source>Footer Settings</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Question Settings</source>
        <translation>Frage</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Answers Settings</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>&amp;Save Changes</source>
        <translation>Änderungen &amp;speichern</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save as &amp;New</source>
        <translation>Als &amp;neues Design speichern</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FTheme.cpp" line="+20"/>
        <source>There is a trouble editing this theme, please check your settings and your internet connection.</source>
        <translation>Beim Bearbeiten dieses Designs ist ein Problem aufgetreten. Bitte prüfen Sie Ihre Einstellungen und Ihre Internetverbindung.</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>theme title</source>
        <translation>Designtitel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>button text</source>
        <translation>Schaltflächentext</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header font</source>
        <translation>Schriftart der Kopfzeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer font</source>
        <translation>Schriftart der Fußzeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question font</source>
        <translation>Schriftart der Frage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answers font</source>
        <translation>Schriftart der Antworten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>theme id</source>
        <translation>Design-ID</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>This theme don&apos;t exists. Please close the edit windows and try again.</source>
        <translation>Dieses Design gibt es nicht. Bitte schließen Sie die Bearbeitungsfenster und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The theme was saved, but the list of themes could not be reloaded. Close the poll editor and open it again to use the new theme.</source>
        <translation>Das Design wurde gespeichert, aber die Designliste konnte nicht neu geladen werden. Schließen Sie den Umfrage-Editor und öffnen Sie ihn erneut, um das neue Design zu verwenden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This theme already exists. Please enter other theme title.</source>
        <translation>Dieses Design gibt es schon. Bitte geben Sie einen anderen Designtitel ein.</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FThemeContrast.cpp" line="+18"/>
        <source>Contrast warning</source>
        <translation>Kontrastwarnung</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>header text on the header</source>
        <translation>Kopfzeilentext auf der Kopfzeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer text on the footer</source>
        <translation>Fußzeilentext auf der Fußzeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question on the poll background</source>
        <translation>Frage auf dem Umfragehintergrund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answers on the poll background</source>
        <translation>Antworten auf dem Umfragehintergrund</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 (%2:1)</source>
        <translation>%1 (%2:1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hard to read for some visitors: %1. Text needs a contrast of at least 4.5:1 (WCAG AA).</source>
        <translation>Für manche Besucher schwer lesbar: %1. Text braucht einen Kontrast von mindestens 4,5:1 (WCAG AA).</translation>
    </message>
</context>
<context>
    <name>TfrmTrash</name>
    <message>
        <location filename="../ui/dialogs/FTrash.ui" line="+14"/>
        <source>Recently Deleted</source>
        <translation>Zuletzt gelöscht</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Recently deleted polls</source>
        <translation>Zuletzt gelöschte Umfragen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Poll Title</source>
        <translation>Umfragetitel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deleted for Good</source>
        <translation>Endgültig gelöscht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Voters</source>
        <translation>Teilnehmende</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Keep deleted polls for</source>
        <translation>Gelöschte Umfragen auf&amp;bewahren für</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Set Period</source>
        <translation>Zeitraum &amp;festlegen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Delete Now</source>
        <translation>Jetzt &amp;löschen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete &amp;All Now</source>
        <translation>&amp;Alle jetzt löschen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/dialogs/FTrash.cpp" line="+20"/>
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The list of recently deleted polls could not be loaded.</source>
        <translation>Die Liste der zuletzt gelöschten Umfragen konnte nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No deleted polls are kept on this site.</source>
        <translation>Auf dieser Website werden keine gelöschten Umfragen aufbewahrt.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The site keeps %n deleted poll(s). Select polls to restore them or to delete them for good.</source>
        <translation>
            <numerusform>Die Website bewahrt %n gelöschte Umfrage auf. Wählen Sie Umfragen aus, um sie wiederherzustellen oder endgültig zu löschen.</numerusform>
            <numerusform>Die Website bewahrt %n gelöschte Umfragen auf. Wählen Sie Umfragen aus, um sie wiederherzustellen oder endgültig zu löschen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Site time: %1 (%2)</source>
        <translation>Zeit der Website: %1 (%2)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The selected polls could not be restored.</source>
        <translation>Die ausgewählten Umfragen konnten nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is now %2</source>
        <translation>%1 ist jetzt %2</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n poll(s) restored.</source>
        <translation>
            <numerusform>%n Umfrage wiederhergestellt.</numerusform>
            <numerusform>%n Umfragen wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Poll ids that changed (update the pages that show them): %1.</source>
        <translation>Geänderte Umfrage-IDs (passen Sie die Seiten an, die sie zeigen): %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>Delete the %n selected poll(s) for good, with their answers and counts? This cannot be undone.</source>
        <translation>
            <numerusform>Die %n ausgewählte Umfrage mit ihren Antworten und Zählerständen endgültig löschen? Das lässt sich nicht rückgängig machen.</numerusform>
            <numerusform>Die %n ausgewählten Umfragen mit ihren Antworten und Zählerständen endgültig löschen? Das lässt sich nicht rückgängig machen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete every recently deleted poll for good, with their answers and counts? This cannot be undone.</source>
        <translation>Alle zuletzt gelöschten Umfragen mit ihren Antworten und Zählerständen endgültig löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The polls could not be deleted for good.</source>
        <translation>Die Umfragen konnten nicht endgültig gelöscht werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The period could not be set.</source>
        <translation>Der Zeitraum konnte nicht festgelegt werden.</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <location filename="../publisher/UpdateManifest.cpp" line="+45"/>
        <source>A file line of the manifest is malformed.</source>
        <translation>Eine Dateizeile des Manifests ist fehlerhaft.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A file line of the manifest has an unknown flag.</source>
        <translation>Eine Dateizeile des Manifests hat ein unbekanntes Kennzeichen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A file line of the manifest has a bad size.</source>
        <translation>Eine Dateizeile des Manifests hat eine ungültige Größe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A file line of the manifest has a bad SHA-256.</source>
        <translation>Eine Dateizeile des Manifests hat eine ungültige SHA-256-Prüfsumme.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A path in the manifest is not valid UTF-8.</source>
        <translation>Ein Pfad im Manifest ist kein gültiges UTF-8.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The manifest names an empty or overlong path.</source>
        <translation>Das Manifest nennt einen leeren oder zu langen Pfad.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The path &quot;%1&quot; holds a character that paths may not hold.</source>
        <translation>Der Pfad „%1“ enthält ein Zeichen, das in Pfaden nicht vorkommen darf.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The path &quot;%1&quot; is not a plain relative path.</source>
        <translation>Der Pfad „%1“ ist kein einfacher relativer Pfad.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The path &quot;%1&quot; holds a name that Windows reads as another file or a device.</source>
        <translation>Der Pfad „%1“ enthält einen Namen, den Windows als andere Datei oder als Gerät liest.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The path &quot;%1&quot; is reserved for the updater&apos;s work.</source>
        <translation>Der Pfad „%1“ ist für die Arbeit des Aktualisierungsprogramms reserviert.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+7"/>
        <source>The manifest is malformed.</source>
        <translation>Das Manifest ist fehlerhaft.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The manifest&apos;s program name is not valid UTF-8.</source>
        <translation>Der Programmname im Manifest ist kein gültiges UTF-8.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The manifest&apos;s version is not a number.</source>
        <translation>Die Version im Manifest ist keine Zahl.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The manifest&apos;s issue date is malformed.</source>
        <translation>Das Ausgabedatum im Manifest ist fehlerhaft.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The manifest names &quot;%1&quot; twice.</source>
        <translation>Das Manifest nennt „%1“ zweimal.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The manifest names &quot;%1&quot; both as a file and as a folder.</source>
        <translation>Das Manifest nennt „%1“ sowohl als Datei als auch als Ordner.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../publisher/UpdaterRun.cpp" line="+38"/>
        <source>This updater was built without the maker&apos;s update key, so it cannot check any update.</source>
        <translation>Dieses Aktualisierungsprogramm wurde ohne den Update-Schlüssel des Herstellers erstellt und kann daher kein Update prüfen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update manifest could not be downloaded: %1</source>
        <translation>Das Update-Manifest konnte nicht heruntergeladen werden: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The manifest&apos;s signature could not be downloaded: %1</source>
        <translation>Die Signatur des Manifests konnte nicht heruntergeladen werden: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The update manifest is not signed by the maker. Nothing was changed.</source>
        <translation>Das Update-Manifest ist nicht vom Hersteller signiert. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update is for another program (%1).</source>
        <translation>Das Update ist für ein anderes Programm (%1).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 was not found, so it was not started again.</source>
        <translation>%1 wurde nicht gefunden und daher nicht wieder gestartet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be started again: %2</source>
        <translation>%1 konnte nicht wieder gestartet werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Started %1 again.</source>
        <translation>%1 wurde wieder gestartet.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Waiting for the program to close.</source>
        <translation>Warten, bis das Programm geschlossen ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The program did not close. Nothing was changed.</source>
        <translation>Das Programm wurde nicht geschlossen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another copy of the program is still running from this folder. Close it, then update again. Nothing was changed.</source>
        <translation>Eine andere Kopie des Programms läuft noch aus diesem Ordner. Schließen Sie sie und aktualisieren Sie dann erneut. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Version %1 is already installed; the update folder holds %2.</source>
        <translation>Version %1 ist bereits installiert; der Update-Ordner enthält %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update folder&apos;s release (issued %1) is older than the installed one (issued %2). Nothing was changed.</source>
        <translation>Die Version im Update-Ordner (erschienen %1) ist älter als die installierte (erschienen %2). Es wurde nichts geändert.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Downloading version %1 (%n file(s)).</source>
        <translation>
            <numerusform>Version %1 wird heruntergeladen (%n Datei).</numerusform>
            <numerusform>Version %1 wird heruntergeladen (%n Dateien).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version %1 is installed.</source>
        <translation>Version %1 ist installiert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The previous version was restored.</source>
        <translation>Die vorherige Version wurde wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>WebViews</name>
    <message>
        <location filename="../ui/widgets/WebViews.cpp" line="+49"/>
        <source>%1 was not found beside the program.</source>
        <translation>%1 wurde neben dem Programm nicht gefunden.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The embedded browser is not available: %1</source>
        <translation>Der eingebettete Browser ist nicht verfügbar: %1</translation>
    </message>
</context>
<context>
    <name>CodeSheet</name>
    <message>
        <source>The link of code %1 is too long for a QR code.</source>
        <translation>Der Link des Codes %1 ist zu lang für einen QR-Code.</translation>
    </message>
    <message>
        <source>Voting codes: %1</source>
        <translation>Abstimmungscodes: %1</translation>
    </message>
    <message>
        <source>The PDF could not be started.</source>
        <translation>Das PDF konnte nicht begonnen werden.</translation>
    </message>
</context>
<context>
    <name>TFramingClient</name>
    <message>
        <source>Newer poll scripts keep the list of sites that may show your polls in a frame. Upload the scripts that came with this program to choose them here.</source>
        <translation>Neuere Umfrageskripte führen die Liste der Websites, die Ihre Umfragen in einem Rahmen zeigen dürfen. Laden Sie die Skripte hoch, die mit diesem Programm geliefert wurden, um sie hier zu wählen.</translation>
    </message>
    <message>
        <source>The scripts refused the list: each line must be a site address such as https://www.example.com, and the whole list must stay under 2,000 characters.</source>
        <translation>Die Skripte haben die Liste abgelehnt: Jede Zeile muss eine Website-Adresse wie https://www.example.com sein, und die ganze Liste muss unter 2.000 Zeichen bleiben.</translation>
    </message>
    <message>
        <source>The server refused the value of &quot;%1&quot;.</source>
        <translation>Der Server hat den Wert von &quot;%1&quot; abgelehnt.</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be read.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a framing choice.</source>
        <translation>&quot;%1&quot; ist keine Auswahl für Rahmen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a site address such as https://www.example.com.</source>
        <translation>&quot;%1&quot; ist keine Website-Adresse wie https://www.example.com.</translation>
    </message>
</context>
<context>
    <name>TfrmDiscardPreview</name>
    <message>
        <source>Discard Votes</source>
        <translation>Stimmen verwerfen</translation>
    </message>
    <message>
        <source>Reasons</source>
        <translation>Gründe</translation>
    </message>
    <message>
        <source>Sent &amp;without the poll&apos;s form</source>
        <translation>&amp;Ohne das Formular der Umfrage gesendet</translation>
    </message>
    <message>
        <source>F&amp;orged or reused challenge</source>
        <translation>&amp;Gefälschte oder wiederverwendete Aufgabe</translation>
    </message>
    <message>
        <source>Answered &amp;faster than people read</source>
        <translation>&amp;Schneller beantwortet, als Menschen lesen</translation>
    </message>
    <message>
        <source>&amp;Burst beyond a network&apos;s pace</source>
        <translation>&amp;Häufung über das Tempo eines Netzwerks hinaus</translation>
    </message>
    <message>
        <source>Ballots of a poll-wide s&amp;urge</source>
        <translation>Stimmzettel eines umfrageweiten Ans&amp;turms</translation>
    </message>
    <message>
        <source>&amp;Networks (none ticked: all):</source>
        <translation>&amp;Netzwerke (keines angekreuzt: alle):</translation>
    </message>
    <message>
        <source>Networks to limit the discard to</source>
        <translation>Netzwerke, auf die sich das Verwerfen beschränkt</translation>
    </message>
    <message>
        <source>&amp;Answers (none ticked: all):</source>
        <translation>&amp;Antworten (keine angekreuzt: alle):</translation>
    </message>
    <message>
        <source>Answers to limit the discard to</source>
        <translation>Antworten, auf die sich das Verwerfen beschränkt</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>Vo&amp;rschau</translation>
    </message>
    <message>
        <source>What the discard takes out</source>
        <translation>Was das Verwerfen herausnimmt</translation>
    </message>
    <message>
        <source>Taken out</source>
        <translation>Herausgenommen</translation>
    </message>
    <message>
        <source>Votes</source>
        <translation>Stimmen</translation>
    </message>
    <message>
        <source>&amp;Discard Votes...</source>
        <translation>Stimmen ver&amp;werfen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose which kept votes to take out of the counts. The preview shows what the discard takes, by reason, by network and for each answer; nothing changes until you confirm.</source>
        <translation>Wählen Sie, welche aufbewahrten Stimmen aus den Zählerständen herausgenommen werden. Die Vorschau zeigt, was das Verwerfen herausnimmt, nach Grund, nach Netzwerk und für jede Antwort; nichts ändert sich, bevor Sie bestätigen.</translation>
    </message>
    <message>
        <source>Every ballot that came in while the whole poll took votes faster than people do, people&apos;s votes among them. Discard these only when the surge was a cheat.</source>
        <translation>Jeder Stimmzettel, der einging, während die ganze Umfrage Stimmen schneller annahm, als Menschen abstimmen, auch die Stimmen von Menschen. Verwerfen Sie diese nur, wenn der Ansturm ein Betrug war.</translation>
    </message>
    <message>
        <source>Any hour</source>
        <translation>Jede Stunde</translation>
    </message>
    <message>
        <source>Sent without the poll&apos;s form</source>
        <translation>Ohne das Formular der Umfrage gesendet</translation>
    </message>
    <message>
        <source>Forged or reused challenge</source>
        <translation>Gefälschte oder wiederverwendete Aufgabe</translation>
    </message>
    <message>
        <source>Answered faster than people read</source>
        <translation>Schneller beantwortet, als Menschen lesen</translation>
    </message>
    <message>
        <source>Burst beyond a network&apos;s pace</source>
        <translation>Häufung über das Tempo eines Netzwerks hinaus</translation>
    </message>
    <message>
        <source>Ballots of a poll-wide surge</source>
        <translation>Stimmzettel eines umfrageweiten Ansturms</translation>
    </message>
    <message>
        <source>%1 (wider): %2</source>
        <translation>%1 (übergeordnet): %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Tick at least one reason.</source>
        <translation>Kreuzen Sie mindestens einen Grund an.</translation>
    </message>
    <message>
        <source>The last hour comes before the first.</source>
        <translation>Die letzte Stunde liegt vor der ersten.</translation>
    </message>
    <message>
        <source>The preview could not be read: %1</source>
        <translation>Die Vorschau konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>No counted votes match these choices.</source>
        <translation>Keine gezählten Stimmen passen zu dieser Auswahl.</translation>
    </message>
    <message>
        <source>The discard takes out 1 vote.</source>
        <translation>Das Verwerfen nimmt 1 Stimme heraus.</translation>
    </message>
    <message numerus="yes">
        <source>The discard takes out %Ln votes.</source>
        <translation>
            <numerusform>Das Verwerfen nimmt %Ln Stimme heraus.</numerusform>
            <numerusform>Das Verwerfen nimmt %Ln Stimmen heraus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Networks: %1</source>
        <translation>Netzwerke: %1</translation>
    </message>
    <message>
        <source>Wider networks: %1</source>
        <translation>Übergeordnete Netzwerke: %1</translation>
    </message>
    <message>
        <source>Hours: %1 to %2</source>
        <translation>Stunden: %1 bis %2</translation>
    </message>
    <message>
        <source>A surge&apos;s ballots include people who voted during it.</source>
        <translation>Die Stimmzettel eines Ansturms umfassen auch Menschen, die währenddessen abgestimmt haben.</translation>
    </message>
    <message>
        <source>By reason</source>
        <translation>Nach Grund</translation>
    </message>
    <message>
        <source>By network (keyed hashes, never addresses)</source>
        <translation>Nach Netzwerk (Hashes mit Schlüssel, nie Adressen)</translation>
    </message>
    <message>
        <source>Other networks: %1</source>
        <translation>Andere Netzwerke: %1</translation>
    </message>
    <message>
        <source>By wider network</source>
        <translation>Nach übergeordnetem Netzwerk</translation>
    </message>
    <message>
        <source>For each answer</source>
        <translation>Für jede Antwort</translation>
    </message>
    <message>
        <source>The choices changed: press Preview to see what they take out.</source>
        <translation>Die Auswahl hat sich geändert: Klicken Sie auf Vorschau, um zu sehen, was sie herausnimmt.</translation>
    </message>
    <message>
        <source>Discard the 1 vote this preview shows? It is taken out of the counts.</source>
        <translation>Die 1 Stimme verwerfen, die diese Vorschau zeigt? Sie wird aus den Zählerständen herausgenommen.</translation>
    </message>
    <message numerus="yes">
        <source>Discard the %Ln votes this preview shows? They are taken out of the counts.</source>
        <translation>
            <numerusform>Die %Ln Stimme verwerfen, die diese Vorschau zeigt? Sie wird aus den Zählerständen herausgenommen.</numerusform>
            <numerusform>Die %Ln Stimmen verwerfen, die diese Vorschau zeigt? Sie werden aus den Zählerständen herausgenommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>You can undo this while the poll takes votes.</source>
        <translation>Sie können das rückgängig machen, solange die Umfrage Stimmen annimmt.</translation>
    </message>
    <message>
        <source>The votes could not be discarded: %1</source>
        <translation>Die Stimmen konnten nicht verworfen werden: %1</translation>
    </message>
</context>
<context>
    <name>TfrmFraming</name>
    <message>
        <source>Sites That May Show the Polls</source>
        <translation>Websites, die die Umfragen zeigen dürfen</translation>
    </message>
    <message>
        <source>Other sites show a poll by putting it in a frame on their pages. A page that frames a poll could also hide it under its own buttons and turn its visitors&apos; clicks into votes, so choose which sites may do so.</source>
        <translation>Andere Websites zeigen eine Umfrage, indem sie sie in einen Rahmen auf ihren Seiten setzen. Eine solche Seite könnte die Umfrage auch unter eigenen Schaltflächen verstecken und die Klicks ihrer Besucher in Stimmen verwandeln; wählen Sie daher, welche Websites das dürfen.</translation>
    </message>
    <message>
        <source>&amp;Only this site and the sites listed below</source>
        <translation>&amp;Nur diese Website und die unten aufgeführten Websites</translation>
    </message>
    <message>
        <source>&amp;Any site</source>
        <translation>&amp;Jede Website</translation>
    </message>
    <message>
        <source>&amp;Sites, one address per line (https://www.example.com; https://*.example.com for all its subdomains):</source>
        <translation>&amp;Websites, eine Adresse je Zeile (https://www.example.com; https://*.example.com für alle ihre Subdomains):</translation>
    </message>
    <message>
        <source>Sites that may show the polls</source>
        <translation>Websites, die die Umfragen zeigen dürfen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Your site ran before this choice existed, so any site may still show its polls in a frame, as before. Sites set up with the newer scripts allow only their own pages and the sites their owner lists. Choose below: nothing changes until you press Ok.</source>
        <translation>Ihre Website lief schon, bevor es diese Auswahl gab, daher darf jede Website ihre Umfragen weiterhin in einem Rahmen zeigen. Websites, die mit den neueren Skripten eingerichtet wurden, erlauben nur ihre eigenen Seiten und die Websites, die ihr Betreiber aufführt. Wählen Sie unten: Nichts ändert sich, bevor Sie auf OK klicken.</translation>
    </message>
    <message>
        <source>Until then the list is kept in polloptions.php beside the poll scripts. Add this line to it, or add the addresses to the list that is there:</source>
        <translation>Bis dahin steht die Liste in polloptions.php neben den Umfrageskripten. Fügen Sie dort diese Zeile ein oder ergänzen Sie die Adressen in der vorhandenen Liste:</translation>
    </message>
    <message>
        <source>Put the addresses of your sites in place of the example. Without the line any site may show the polls in a frame.</source>
        <translation>Setzen Sie die Adressen Ihrer Websites anstelle des Beispiels ein. Ohne die Zeile darf jede Website die Umfragen in einem Rahmen zeigen.</translation>
    </message>
    <message>
        <source>polloptions.php beside the scripts lets these sites show the polls too ($frame_ancestors; change them there): %1. While it lists any, only this site, those sites and the sites above may show the polls.</source>
        <translation>polloptions.php neben den Skripten erlaubt auch diesen Websites, die Umfragen zu zeigen ($frame_ancestors; dort ändern): %1. Solange dort welche stehen, dürfen nur diese Website, jene Websites und die obigen Websites die Umfragen zeigen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a site address. Write each site as https://www.example.com, or https://*.example.com for all its subdomains.</source>
        <translation>&quot;%1&quot; ist keine Website-Adresse. Schreiben Sie jede Website als https://www.example.com oder als https://*.example.com für alle ihre Subdomains.</translation>
    </message>
    <message>
        <source>The sites that may show the polls could not be saved: %1</source>
        <translation>Die Websites, die die Umfragen zeigen dürfen, konnten nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>TfrmVotingCodes</name>
    <message>
        <source>Voting Codes</source>
        <translation>Abstimmungscodes</translation>
    </message>
    <message>
        <source>&amp;Codes to make:</source>
        <translation>Zu erstellende &amp;Codes:</translation>
    </message>
    <message>
        <source>&amp;Make Codes</source>
        <translation>Codes &amp;erstellen</translation>
    </message>
    <message>
        <source>Codes made now. The site keeps only a fingerprint of each, so they are shown only this once: export or print them before closing.</source>
        <translation>Jetzt erstellte Codes. Die Website behält von jedem nur einen Fingerabdruck, daher werden sie nur dieses eine Mal gezeigt: Exportieren oder drucken Sie sie vor dem Schließen.</translation>
    </message>
    <message>
        <source>Codes made now</source>
        <translation>Jetzt erstellte Codes</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Als CSV exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print Sheet to PDF...</source>
        <translation>Bogen als &amp;PDF drucken...</translation>
    </message>
    <message>
        <source>Re&amp;voke a code:</source>
        <translation>Code &amp;widerrufen:</translation>
    </message>
    <message>
        <source>7K3M-Q9TD-X2HB</source>
        <translation>7K3M-Q9TD-X2HB</translation>
    </message>
    <message>
        <source>&amp;Revoke</source>
        <translation>Wide&amp;rrufen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Poll: %1</source>
        <translation>Umfrage: %1</translation>
    </message>
    <message>
        <source>This poll is open: anyone can vote in it. From its first code on, it takes votes only with a code, each once.</source>
        <translation>Diese Umfrage ist offen: Jeder kann darin abstimmen. Ab ihrem ersten Code nimmt sie Stimmen nur mit einem Code an, jeden einmal.</translation>
    </message>
    <message>
        <source>This poll takes votes only with a code. Codes made: %1, used: %2, revoked: %3. Which code voted, and how, is not recorded.</source>
        <translation>Diese Umfrage nimmt Stimmen nur mit einem Code an. Erstellte Codes: %1, benutzt: %2, widerrufen: %3. Welcher Code wie abgestimmt hat, wird nicht aufgezeichnet.</translation>
    </message>
    <message numerus="yes">
        <source>From its first code on, the poll &quot;%1&quot; takes votes only with a code, each once. Make %n code(s)?</source>
        <translation>
            <numerusform>Ab ihrem ersten Code nimmt die Umfrage &quot;%1&quot; Stimmen nur mit einem Code an, jeden einmal. %n Code erstellen?</numerusform>
            <numerusform>Ab ihrem ersten Code nimmt die Umfrage &quot;%1&quot; Stimmen nur mit einem Code an, jeden einmal. %n Codes erstellen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new code(s). Export or print them now: the site cannot show them again.</source>
        <translation>
            <numerusform>%n neuer Code. Exportieren oder drucken Sie ihn jetzt: Die Website kann ihn nicht noch einmal zeigen.</numerusform>
            <numerusform>%n neue Codes. Exportieren oder drucken Sie sie jetzt: Die Website kann sie nicht noch einmal zeigen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Voting Codes</source>
        <translation>Abstimmungscodes exportieren</translation>
    </message>
    <message>
        <source>voting codes %1.csv</source>
        <translation>Abstimmungscodes %1.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be saved: %2</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht gespeichert werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n code(s) with their personal links saved to %1.</source>
        <translation>
            <numerusform>%n Code mit seinem persönlichen Link in %1 gespeichert.</numerusform>
            <numerusform>%n Codes mit ihren persönlichen Links in %1 gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print Voting Codes</source>
        <translation>Abstimmungscodes drucken</translation>
    </message>
    <message>
        <source>voting codes %1.pdf</source>
        <translation>Abstimmungscodes %1.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message numerus="yes">
        <source>The sheet of %n code(s) is in %1, ready to print and cut apart.</source>
        <translation>
            <numerusform>Der Bogen mit %n Code liegt in %1, bereit zum Drucken und Zerschneiden.</numerusform>
            <numerusform>Der Bogen mit %n Codes liegt in %1, bereit zum Drucken und Zerschneiden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Revoke the code %1? It can no longer vote; a vote it cast stays.</source>
        <translation>Den Code %1 widerrufen? Er kann dann nicht mehr abstimmen; eine mit ihm abgegebene Stimme bleibt.</translation>
    </message>
    <message>
        <source>The code %1 is revoked.</source>
        <translation>Der Code %1 ist widerrufen.</translation>
    </message>
    <message>
        <source>The codes made now are not saved, and the site cannot show them again. Close anyway?</source>
        <translation>Die jetzt erstellten Codes sind nicht gespeichert, und die Website kann sie nicht noch einmal zeigen. Trotzdem schließen?</translation>
    </message>
</context>
<context>
    <name>TfrmWpImport</name>
    <message>
        <source>Import from WP-Polls</source>
        <translation>Aus WP-Polls importieren</translation>
    </message>
    <message>
        <source>Brings WP-Polls&apos; polls with their votes and voters into this site. The site&apos;s scripts read WordPress&apos;s tables in a database on their own server: leave Database empty when WordPress shares the scripts&apos; database. Preview writes nothing; importing again adds no poll and changes no count.</source>
        <translation>Holt die Umfragen von WP-Polls mit ihren Stimmen und Teilnehmenden auf diese Website. Die Skripte der Website lesen die Tabellen von WordPress in einer Datenbank auf ihrem eigenen Server: Lassen Sie Datenbank leer, wenn WordPress die Datenbank der Skripte mitbenutzt. Die Vorschau schreibt nichts; ein erneuter Import fügt keine Umfrage hinzu und ändert keinen Zählerstand.</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Datenbank:</translation>
    </message>
    <message>
        <source>Database that holds WordPress&apos;s tables</source>
        <translation>Datenbank mit den Tabellen von WordPress</translation>
    </message>
    <message>
        <source>The scripts&apos; own database</source>
        <translation>Die eigene Datenbank der Skripte</translation>
    </message>
    <message>
        <source>Table &amp;prefix:</source>
        <translation>Tabellen&amp;präfix:</translation>
    </message>
    <message>
        <source>WordPress&apos;s table prefix</source>
        <translation>Tabellenpräfix von WordPress</translation>
    </message>
    <message>
        <source>$table_prefix in WordPress&apos;s wp-config.php</source>
        <translation>$table_prefix in der wp-config.php von WordPress</translation>
    </message>
    <message>
        <source>&amp;WordPress site:</source>
        <translation>&amp;WordPress-Website:</translation>
    </message>
    <message>
        <source>Address of the WordPress site</source>
        <translation>Adresse der WordPress-Website</translation>
    </message>
    <message>
        <source>The address of the WordPress site whose posts will show the polls</source>
        <translation>Die Adresse der WordPress-Website, deren Beiträge die Umfragen zeigen werden</translation>
    </message>
    <message>
        <source>WP-Polls&apos; poll&amp;s:</source>
        <translation>Umfragen von WP-Poll&amp;s:</translation>
    </message>
    <message>
        <source>WP-Polls&apos; polls</source>
        <translation>Umfragen von WP-Polls</translation>
    </message>
    <message>
        <source>WP-Polls ID</source>
        <translation>ID in WP-Polls</translation>
    </message>
    <message>
        <source>Poll Title</source>
        <translation>Titel der Umfrage</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Votes</source>
        <translation>Stimmen</translation>
    </message>
    <message>
        <source>Voters</source>
        <translation>Teilnehmende</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Fortschritt des Imports</translation>
    </message>
    <message>
        <source>Import status</source>
        <translation>Stand des Imports</translation>
    </message>
    <message>
        <source>P&amp;review</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>What would become of each poll; writes nothing</source>
        <translation>Was aus jeder Umfrage würde; schreibt nichts</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reading WP-Polls&apos; tables...</source>
        <translation>Die Tabellen von WP-Polls werden gelesen...</translation>
    </message>
    <message>
        <source>Importing the polls of WP-Polls...</source>
        <translation>Die Umfragen von WP-Polls werden importiert...</translation>
    </message>
    <message>
        <source>WP-Polls&apos; polls could not be read.</source>
        <translation>Die Umfragen von WP-Polls konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>WP-Polls&apos; polls were not imported.</source>
        <translation>Die Umfragen von WP-Polls wurden nicht importiert.</translation>
    </message>
    <message>
        <source>Will be imported</source>
        <translation>Wird importiert</translation>
    </message>
    <message>
        <source>Imported as poll %1</source>
        <translation>Als Umfrage %1 importiert</translation>
    </message>
    <message>
        <source>Imported before as poll %1: left as it is</source>
        <translation>Schon früher als Umfrage %1 importiert: bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>Will be skipped</source>
        <translation>Wird übersprungen</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>WP-Polls&apos; tables hold no polls.</source>
        <translation>Die Tabellen von WP-Polls enthalten keine Umfragen.</translation>
    </message>
    <message>
        <source>To be imported: %1. Imported before, left as they are: %2. To be skipped: %3. Nothing was written.</source>
        <translation>Zu importieren: %1. Schon früher importiert, bleiben, wie sie sind: %2. Zu überspringen: %3. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Imported: %1. Imported before, left as they are: %2. Skipped: %3.</source>
        <translation>Importiert: %1. Schon früher importiert, bleiben, wie sie sind: %2. Übersprungen: %3.</translation>
    </message>
    <message>
        <source>%1 is among the sites that may show the polls.</source>
        <translation>%1 gehört zu den Websites, die die Umfragen zeigen dürfen.</translation>
    </message>
    <message>
        <source>Any site may show the polls in a frame now, %1 too. Should you choose to let only the sites you list show them (&quot;Sites That May Show the Polls...&quot; in the menu of the Results button), list %1 there.</source>
        <translation>Derzeit darf jede Website die Umfragen in einem Rahmen zeigen, auch %1. Sollten Sie nur die von Ihnen aufgeführten Websites zulassen (&quot;Websites, die die Umfragen zeigen dürfen...&quot; im Menü der Schaltfläche Ergebnisse), führen Sie %1 dort auf.</translation>
    </message>
    <message>
        <source>WordPress posts show the polls in a frame, and only the sites in your list may show them. Add %1 to the sites that may show the polls?</source>
        <translation>WordPress-Beiträge zeigen die Umfragen in einem Rahmen, und nur die Websites Ihrer Liste dürfen sie zeigen. %1 zu den Websites hinzufügen, die die Umfragen zeigen dürfen?</translation>
    </message>
    <message>
        <source>%1 could not be added to the sites that may show the polls: %2</source>
        <translation>%1 konnte nicht zu den Websites hinzugefügt werden, die die Umfragen zeigen dürfen: %2</translation>
    </message>
    <message>
        <source>%1 may now show the polls.</source>
        <translation>%1 darf die Umfragen jetzt zeigen.</translation>
    </message>
    <message>
        <source>the WordPress site</source>
        <translation>die WordPress-Website</translation>
    </message>
    <message>
        <source>WordPress posts show the polls in a frame. Where polloptions.php lists the sites that may frame the polls ($frame_ancestors), %1 must be among them. Add %1 to the sites that may frame the polls?</source>
        <translation>WordPress-Beiträge zeigen die Umfragen in einem Rahmen. Wo polloptions.php die Websites aufführt, die die Umfragen einrahmen dürfen ($frame_ancestors), muss %1 darunter sein. %1 zu den Websites hinzufügen, die die Umfragen einrahmen dürfen?</translation>
    </message>
    <message>
        <source>The program cannot change that list on this site. Add this line to polloptions.php beside the poll scripts, or add the address to the list that is there:

%1</source>
        <translation>Das Programm kann diese Liste auf dieser Website nicht ändern. Fügen Sie diese Zeile in polloptions.php neben den Umfrageskripten ein oder ergänzen Sie die Adresse in der vorhandenen Liste:

%1</translation>
    </message>
    <message>
        <source>Put the address of your WordPress site in place of the example.</source>
        <translation>Setzen Sie die Adresse Ihrer WordPress-Website anstelle des Beispiels ein.</translation>
    </message>
    <message>
        <source>Without the line any site may frame the polls.</source>
        <translation>Ohne die Zeile darf jede Website die Umfragen einrahmen.</translation>
    </message>
</context>
</TS>
