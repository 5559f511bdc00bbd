<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AesLib</name>
    <message>
        <location filename="../files/AesLib.cpp" line="+114"/>
        <source>Unable to read the enciphered data: %1</source>
        <translation>Nie można odczytać zaszyfrowanych danych: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to write: %1</source>
        <translation>Nie można zapisać: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too short to be an enciphered file</source>
        <translation>Plik jest za krótki, by mógł być plikiem zaszyfrowanym</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pass phrase does not fit the file (another pass phrase, or not an enciphered file)</source>
        <translation>Hasło nie pasuje do pliku (inne hasło albo plik nie jest zaszyfrowany)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is damaged: its authentication code does not match</source>
        <translation>Plik jest uszkodzony: jego kod uwierzytelniający się nie zgadza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pass phrase is longer than 128 bytes</source>
        <translation>Hasło jest dłuższe niż 128 bajtów</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cipher library failed</source>
        <translation>Błąd biblioteki szyfrującej</translation>
    </message>
</context>
<context>
    <name>BackupDocument</name>
    <message>
        <location filename="../service/BackupDocument.cpp" line="+51"/>
        <source>its &quot;%1&quot; is missing or of the wrong type</source>
        <translation>brak pola „%1” lub ma ono zły typ</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+68"/>
        <source>The file is not a backup of polls.</source>
        <translation>Plik nie jest kopią zapasową ankiet.</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>The backup does not say which version of the format it has.</source>
        <translation>Kopia zapasowa nie podaje wersji swojego formatu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup was written in a newer format (version %1). Update this program to restore it.</source>
        <translation>Kopia zapasowa została zapisana w nowszym formacie (wersja %1). Zaktualizuj program, aby ją przywrócić.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup does not say whether it holds counts.</source>
        <translation>Kopia zapasowa nie podaje, czy zawiera liczniki.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup&apos;s &quot;%1&quot; is not text.</source>
        <translation>Pole „%1” kopii zapasowej nie jest tekstem.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup has no list of themes or of polls.</source>
        <translation>Kopia zapasowa nie ma listy motywów lub ankiet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Theme %1 of the backup is malformed.</source>
        <translation>Motyw %1 w kopii zapasowej ma nieprawidłową postać.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup holds theme %1 twice.</source>
        <translation>Kopia zapasowa zawiera motyw %1 dwukrotnie.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Poll %1 of the backup has no id.</source>
        <translation>Ankieta %1 w kopii zapasowej nie ma identyfikatora.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup holds poll %1 twice.</source>
        <translation>Kopia zapasowa zawiera ankietę %1 dwukrotnie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Poll %1 of the backup is malformed: %2.</source>
        <translation>Ankieta %1 w kopii zapasowej ma nieprawidłową postać: %2.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The backup is damaged or incomplete (%1 at byte %2).</source>
        <translation>Kopia zapasowa jest uszkodzona lub niekompletna (%1 w bajcie %2).</translation>
    </message>
    <message>
        <source>blanks without end</source>
        <translation>odstępy bez końca</translation>
    </message>
    <message>
        <source>a value that is no JSON</source>
        <translation>wartość, która nie jest JSON-em</translation>
    </message>
    <message>
        <source>a name expected</source>
        <translation>oczekiwano nazwy</translation>
    </message>
    <message>
        <source>a name without end</source>
        <translation>nazwa bez końca</translation>
    </message>
    <message>
        <source>&quot;:&quot; expected</source>
        <translation>oczekiwano &quot;:&quot;</translation>
    </message>
    <message>
        <source>A poll or theme of the backup is larger than %1 MB.</source>
        <translation>Ankieta lub motyw w kopii zapasowej jest większy niż %1 MB.</translation>
    </message>
    <message>
        <source>a value without end</source>
        <translation>wartość bez końca</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;}&quot; expected</source>
        <translation>oczekiwano &quot;,&quot; lub &quot;}&quot;</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;]&quot; expected</source>
        <translation>oczekiwano &quot;,&quot; lub &quot;]&quot;</translation>
    </message>
    <message>
        <source>more after the end of the backup</source>
        <translation>dalsza treść po końcu kopii zapasowej</translation>
    </message>
    <message>
        <source>The backup lists %1 %2 after %3: not in the order the scripts write.</source>
        <translation>Kopia zapasowa wymienia %1 %2 po %3: nie w kolejności, w jakiej zapisują skrypty.</translation>
    </message>
    <message>
        <source>it ends before the backup does</source>
        <translation>kończy się przed końcem kopii zapasowej</translation>
    </message>
</context>
<context>
    <name>BusyGuard</name>
    <message>
        <location filename="../ui/widgets/BusyGuard.cpp" line="+104"/>
        <source>Waiting for the server&apos;s reply...</source>
        <translation>Oczekiwanie na odpowiedź serwera...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop waiting (Esc)</source>
        <translation>Przestań czekać (Esc)</translation>
    </message>
</context>
<context>
    <name>ConnectionCheck</name>
    <message>
        <location filename="../service/ConnectionCheck.cpp" line="+30"/>
        <source>Site URL</source>
        <translation>Adres witryny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server reachable</source>
        <translation>Serwer osiągalny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secure connection (HTTPS)</source>
        <translation>Bezpieczne połączenie (HTTPS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poll scripts found</source>
        <translation>Znaleziono skrypty ankiet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pollsettings.php on the server</source>
        <translation>pollsettings.php na serwerze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer clock</source>
        <translation>Zegar komputera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database password</source>
        <translation>Hasło bazy danych</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database answers</source>
        <translation>Baza danych odpowiada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poll tables ready</source>
        <translation>Tabele ankiet gotowe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poll scripts up to date</source>
        <translation>Skrypty ankiet aktualne</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>passed</source>
        <translation>poprawnie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FAILED</source>
        <translation>BŁĄD</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not checked</source>
        <translation>nie sprawdzono</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>older scripts, working</source>
        <translation>starsze skrypty, działają</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NOT USED</source>
        <translation>NIEUŻYWANE</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The connection test failed.</source>
        <translation>Test połączenia nie powiódł się.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection works. The poll scripts on the site are older than this program: every poll command works, and newer scripts add the status check and the newer features.</source>
        <translation>Połączenie działa. Skrypty ankiet na witrynie są starsze niż ten program: wszystkie polecenia ankiet działają, a nowsze skrypty dodają sprawdzanie stanu i nowsze funkcje.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection works.</source>
        <translation>Połączenie działa.</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>%n poll(s) listed; the themes answer too.</source>
        <translation>
            <numerusform>Lista zawiera %n ankietę; motywy również odpowiadają.</numerusform>
            <numerusform>Lista zawiera %n ankiety; motywy również odpowiadają.</numerusform>
            <numerusform>Lista zawiera %n ankiet; motywy również odpowiadają.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>These scripts predate the status check; the site works with them. Upload the scripts that came with this version to add the status check and the newer features.</source>
        <translation>Te skrypty są starsze niż sprawdzanie stanu; witryna z nimi działa. Wgraj skrypty dołączone do tej wersji, aby dodać sprawdzanie stanu i nowsze funkcje.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The Site URL must be the full address of the web folder that holds the poll scripts, starting with https:// or http://, for example https://www.example.com/polls</source>
        <translation>Adres witryny musi być pełnym adresem folderu WWW ze skryptami ankiet, zaczynającym się od https:// lub http://, na przykład https://www.example.com/polls</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Version %1.</source>
        <translation>Wersja %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Found through a permanent redirect: put %1 as the Site URL in Settings.</source>
        <translation>Znaleziono przez stałe przekierowanie: wpisz %1 jako adres witryny w ustawieniach.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The poll scripts could not create their tables. The database user needs the rights to create and change tables in the polls database (CREATE, ALTER, INDEX).</source>
        <translation>Skrypty ankiet nie mogły utworzyć swoich tabel. Użytkownik bazy danych potrzebuje uprawnień do tworzenia i zmieniania tabel w bazie ankiet (CREATE, ALTER, INDEX).</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The same site answers on https://: use %1 as the Site URL.</source>
        <translation>Ta sama witryna odpowiada pod https://: użyj %1 jako adresu witryny.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not used: the Site URL starts with http://. Every request then carries a code made from the database password that anyone on the network path can read and use to try passwords offline. Use an https:// Site URL if the site has one.</source>
        <translation>Nieużywane: adres witryny zaczyna się od http://. Każde żądanie niesie wtedy kod utworzony z hasła bazy danych, który każdy na trasie sieciowej może odczytać i wykorzystać do odgadywania haseł offline. Użyj adresu https://, jeśli witryna go ma.</translation>
    </message>
    <message>
        <source>The front end %1 lacks the site&apos;s voter key: its pages show the polls but refuse votes. Copy pollkey.php from the poll folder of another front end there.</source>
        <translation>Serwerowi frontowemu %1 brakuje klucza głosowania witryny: jego strony pokazują ankiety, ale odrzucają głosy. Skopiuj tam pollkey.php z folderu ankiet innego serwera frontowego.</translation>
    </message>
</context>
<context>
    <name>Ed25519</name>
    <message>
        <location filename="../publisher/Ed25519.cpp" line="+51"/>
        <source>The file does not hold an Ed25519 private key in PEM form.</source>
        <translation>Plik nie zawiera klucza prywatnego Ed25519 w formacie PEM.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>A key pair could not be generated.</source>
        <translation>Nie udało się wygenerować pary kluczy.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The private key could not be written.</source>
        <translation>Nie udało się zapisać klucza prywatnego.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The public key could not be read.</source>
        <translation>Nie udało się odczytać klucza publicznego.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The manifest could not be signed.</source>
        <translation>Nie udało się podpisać manifestu.</translation>
    </message>
</context>
<context>
    <name>EditionFile</name>
    <message>
        <location filename="../files/EditionFile.cpp" line="+50"/>
        <source>Unable to open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>The news identifier &quot;%1&quot; cannot be stored</source>
        <translation>Nie można zapisać identyfikatora wiadomości „%1”</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+19"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Unable to write to %1: %2</source>
        <translation>Nie można zapisać do %1: %2</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Unable to update %1, which is left as it was: %2</source>
        <translation>Nie można zaktualizować %1, plik pozostaje bez zmian: %2</translation>
    </message>
</context>
<context>
    <name>FieldLimits</name>
    <message>
        <location filename="../service/FieldLimits.cpp" line="+18"/>
        <source>The %1 is too long for the server: at most %2 characters, it has %3.</source>
        <translation>Pole „%1” jest za długie dla serwera: najwyżej %2 znaków, a ma %3.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The %1 is not an address the server accepts. Use an address starting with http:// or https://, or a path on your site such as /images/logo.gif, without blanks.</source>
        <translation>Pole „%1” nie zawiera adresu, który serwer przyjmuje. Użyj adresu zaczynającego się od http:// lub https:// albo ścieżki w Twojej witrynie, np. /images/logo.gif, bez spacji.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A poll can have at most %1 answers; this one has %2.</source>
        <translation>Ankieta może mieć najwyżej %1 odpowiedzi; ta ma %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>answer %1</source>
        <translation>odpowiedź %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The %1 &quot;%2&quot; is not a name the server accepts: letters, digits, blanks and _ . - + &amp; ( ) &apos; only, at most %3 of them.</source>
        <translation>Pole „%1” zawiera „%2”, a to nie jest nazwa, którą serwer przyjmuje: tylko litery, cyfry, spacje oraz _ . - + &amp; ( ) &apos;, najwyżej %3 znaków.</translation>
    </message>
</context>
<context>
    <name>FileCipher</name>
    <message>
        <location filename="../files/FileCipher.cpp" line="+40"/>
        <location line="+19"/>
        <source>Unable to open %1</source>
        <translation>Nie można otworzyć %1</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+19"/>
        <source>Unable to create %1</source>
        <translation>Nie można utworzyć %1</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+15"/>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <location filename="../service/HttpClient.cpp" line="+210"/>
        <source>Cannot create %1: %2</source>
        <translation>Nie można utworzyć %1: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+268"/>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="-209"/>
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtów</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the certificate has expired</source>
        <translation>certyfikat wygasł</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the certificate is not valid yet (or this computer&apos;s clock is wrong)</source>
        <translation>certyfikat nie jest jeszcze ważny (albo zegar tego komputera jest źle ustawiony)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the certificate is self-signed</source>
        <translation>certyfikat jest samopodpisany</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the certificate was not issued by an authority this computer trusts</source>
        <translation>certyfikatu nie wystawił urząd certyfikacji, któremu ten komputer ufa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the certificate has been revoked</source>
        <translation>certyfikat został unieważniony</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+6"/>
        <source>the certificate belongs to another host name</source>
        <translation>certyfikat należy do innej nazwy hosta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it could not be verified</source>
        <translation>nie udało się go zweryfikować</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another request is still in progress.</source>
        <translation>Inne żądanie jest jeszcze w toku.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The HTTP client could not be initialised.</source>
        <translation>Nie udało się zainicjować klienta HTTP.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The server at %1 redirects in a loop.</source>
        <translation>Serwer pod adresem %1 przekierowuje w pętli.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The address has moved to another server: %1</source>
        <translation>Adres przeniesiono na inny serwer: %1</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>No reply from the server for %1 seconds.</source>
        <translation>Brak odpowiedzi serwera od %1 sekund.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server %1 did not finish its reply within %2 seconds.</source>
        <translation>Serwer %1 nie zakończył odpowiedzi w ciągu %2 sekund.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The request to %1 was cancelled before its reply arrived.</source>
        <translation>Żądanie do %1 anulowano przed nadejściem odpowiedzi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The reply of the server %1 is larger than %2 and was stopped.</source>
        <translation>Odpowiedź serwera %1 jest większa niż %2 i została przerwana.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot store the reply.</source>
        <translation>Nie można zapisać odpowiedzi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server name &quot;%1&quot; was not found.</source>
        <translation>Nie znaleziono serwera o nazwie „%1”.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server %1 refused the connection.</source>
        <translation>Serwer %1 odmówił połączenia.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server %1 could not be reached.</source>
        <translation>Nie można połączyć się z serwerem %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server %1 did not answer in time.</source>
        <translation>Serwer %1 nie odpowiedział na czas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The security certificate of %1 was refused: %2.</source>
        <translation>Certyfikat bezpieczeństwa %1 został odrzucony: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A secure connection to %1 could not be set up: %2</source>
        <translation>Nie można nawiązać bezpiecznego połączenia z %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nothing was found at %1 (HTTP status 404).</source>
        <translation>Pod adresem %1 nic nie znaleziono (kod HTTP 404).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server answered with HTTP status %1.</source>
        <translation>Serwer odpowiedział kodem HTTP %1.</translation>
    </message>
    <message>
        <source>The reply of the server %1 was stopped as it arrived.</source>
        <translation>Odpowiedź serwera %1 została przerwana w trakcie odbioru.</translation>
    </message>
</context>
<context>
    <name>ProgramLanguage</name>
    <message>
        <location filename="../files/ProgramLanguage.cpp" line="+140"/>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
</context>
<context>
    <name>QuorvexApplication</name>
    <message>
        <location filename="../app/QuorvexApplication.cpp" line="+15"/>
        <source>An unexpected error occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>An unexpected error occurred:
%1</source>
        <translation>Wystąpił nieoczekiwany błąd:
%1</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <location filename="../files/SecretStore.cpp" line="+233"/>
        <source>No random bytes for a new key</source>
        <translation>Brak losowych bajtów dla nowego klucza</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The key file %1 is damaged</source>
        <translation>Plik klucza %1 jest uszkodzony</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unable to create the folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+9"/>
        <source>Unable to write to %1: %2</source>
        <translation>Nie można zapisać do %1: %2</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The cipher library failed</source>
        <translation>Błąd biblioteki szyfrującej</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The value is not in protected form</source>
        <translation>Wartość nie jest w postaci chronionej</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The protected value is damaged</source>
        <translation>Chroniona wartość jest uszkodzona</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The key that protects the password is kept in the desktop&apos;s keyring, which does not answer now (it may be locked)</source>
        <translation>Klucz chroniący hasło jest przechowywany w pęku kluczy środowiska, który teraz nie odpowiada (może być zablokowany)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>The key that protects the password is missing</source>
        <translation>Brak klucza chroniącego hasło</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The protected password cannot be read: it was protected under another key, or it was altered</source>
        <translation>Nie można odczytać chronionego hasła: zostało zabezpieczone innym kluczem albo zmienione</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../files/SettingsFile.cpp" line="+79"/>
        <location line="+3"/>
        <source>Unable to read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to read %1: out of memory</source>
        <translation>Nie można odczytać %1: brak pamięci</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Unable to read the database password from %1: %2</source>
        <translation>Nie można odczytać hasła bazy danych z %1: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>site URL</source>
        <translation>adres witryny</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+50"/>
        <source>database host</source>
        <translation>host bazy danych</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+50"/>
        <source>database name</source>
        <translation>nazwa bazy danych</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+50"/>
        <source>database user</source>
        <translation>użytkownik bazy danych</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+50"/>
        <source>database password</source>
        <translation>hasło bazy danych</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>The %1 contains a line break, which %2 cannot hold</source>
        <translation>Pole „%1” zawiera podział wiersza, którego %2 nie może przechować</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+48"/>
        <source>The %1 contains a character that Windows-1252 cannot hold</source>
        <translation>Pole „%1” zawiera znak, którego nie da się zapisać w Windows-1252</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Unable to protect the database password: %1</source>
        <translation>Nie można zabezpieczyć hasła bazy danych: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source>Unable to write to %1: out of memory</source>
        <translation>Nie można zapisać do %1: brak pamięci</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to write to %1: %2</source>
        <translation>Nie można zapisać do %1: %2</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Unable to create %1: %2</source>
        <translation>Nie można utworzyć %1: %2</translation>
    </message>
</context>
<context>
    <name>SiteStore</name>
    <message>
        <location filename="../files/SiteStore.cpp" line="+54"/>
        <source>The list of sites is being changed by another copy of the program. Try again in a moment.</source>
        <translation>Lista witryn jest właśnie zmieniana przez inną kopię programu. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The file &quot;%1&quot; could not be removed.</source>
        <translation>Nie udało się usunąć pliku „%1”.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file &quot;%1&quot; could not be read: %2</source>
        <translation>Nie udało się odczytać pliku „%1”: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Nie udało się zapisać pliku „%1”: %2</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>This site</source>
        <translation>Ta witryna</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The list of sites &quot;%1&quot; could not be written: %2</source>
        <translation>Nie udało się zapisać listy witryn „%1”: %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>A site&apos;s name has 1 to 64 characters.</source>
        <translation>Nazwa witryny ma od 1 do 64 znaków.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A site&apos;s name may not begin or end with a blank.</source>
        <translation>Nazwa witryny nie może zaczynać się ani kończyć spacją.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A site&apos;s name may not hold control characters, &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Nazwa witryny nie może zawierać znaków sterujących, „/” ani „\”.</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+29"/>
        <source>There is already a site named &quot;%1&quot;.</source>
        <translation>Witryna o nazwie „%1” już istnieje.</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+65"/>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>Nie udało się utworzyć folderu „%1”.</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+20"/>
        <location line="+20"/>
        <source>There is no site named &quot;%1&quot;.</source>
        <translation>Nie ma witryny o nazwie „%1”.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>The site in use cannot be removed. Switch to another site first.</source>
        <translation>Nie można usunąć używanej witryny. Najpierw przełącz się na inną witrynę.</translation>
    </message>
</context>
<context>
    <name>TColorPicker</name>
    <message>
        <location filename="../ui/widgets/ColorPicker.cpp" line="+23"/>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Kasztanowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Money Green</source>
        <translation>Zieleń banknotu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sky Blue</source>
        <translation>Błękitny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cream</source>
        <translation>Kremowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium Gray</source>
        <translation>Średnioszary</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Window Background</source>
        <translation>Tło okna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window Text</source>
        <translation>Tekst okna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input Background</source>
        <translation>Tło pola edycji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternate Background</source>
        <translation>Tło naprzemienne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input Text</source>
        <translation>Tekst pola edycji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button Face</source>
        <translation>Powierzchnia przycisku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button Text</source>
        <translation>Tekst przycisku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button Highlight</source>
        <translation>Podświetlenie przycisku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3D Light</source>
        <translation>Światło 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button Shadow</source>
        <translation>Cień przycisku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3D Dark Shadow</source>
        <translation>Ciemny cień 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highlight</source>
        <translation>Wyróżnienie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highlight Text</source>
        <translation>Tekst wyróżniony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray Text</source>
        <translation>Szary tekst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info Background</source>
        <translation>Tło podpowiedzi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info Text</source>
        <translation>Tekst podpowiedzi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyperlink</source>
        <translation>Hiperłącze</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Custom...</source>
        <translation>Własny...</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Custom Color</source>
        <translation>Kolor własny</translation>
    </message>
</context>
<context>
    <name>TFontPicker</name>
    <message>
        <location filename="../ui/widgets/FontPicker.cpp" line="+58"/>
        <source>This font is not installed on this computer; visitors&apos; browsers may have it.</source>
        <translation>Ta czcionka nie jest zainstalowana na tym komputerze; przeglądarki odwiedzających mogą ją mieć.</translation>
    </message>
</context>
<context>
    <name>TNewsService</name>
    <message>
        <location filename="../publisher/NewsReplies.cpp" line="+117"/>
        <source>There is a trouble accessing the news site. Contact your provider.</source>
        <translation>Wystąpił problem z dostępem do serwisu wiadomości. Skontaktuj się z dostawcą.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a trouble in the settings file on the news site.</source>
        <translation>Wystąpił problem z plikiem ustawień w serwisie wiadomości.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a trouble with the Publisher Id. Contact your provider.</source>
        <translation>Wystąpił problem z identyfikatorem wydawcy. Skontaktuj się z dostawcą.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a trouble with the product validation. Contact your provider.</source>
        <translation>Wystąpił problem z weryfikacją produktu. Skontaktuj się z dostawcą.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a trouble with this news. Contact your provider.</source>
        <translation>Wystąpił problem z tą wiadomością. Skontaktuj się z dostawcą.</translation>
    </message>
</context>
<context>
    <name>TPollService</name>
    <message>
        <location filename="../service/PollService.cpp" line="+44"/>
        <source>The %1 contains the character &quot;%2&quot;, which cannot be sent to the server. Use Western European characters only.</source>
        <translation>Pole „%1” zawiera znak „%2”, którego nie można wysłać do serwera. Używaj tylko znaków zachodnioeuropejskich.</translation>
    </message>
    <message>
        <location filename="../service/PollServiceTransport.cpp" line="+142"/>
        <source>The database password contains characters that cannot be used. Change it in Settings.</source>
        <translation>Hasło bazy danych zawiera znaki, których nie można użyć. Zmień je w ustawieniach.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No Site URL is set. Enter the address of the web folder that holds the poll scripts in Settings.</source>
        <translation>Nie ustawiono adresu witryny. Wpisz w ustawieniach adres folderu WWW ze skryptami ankiet.</translation>
    </message>
    <message>
        <location filename="../service/PollService.cpp" line="+39"/>
        <location line="+87"/>
        <location line="+38"/>
        <source>The server answered: %1</source>
        <translation>Serwer odpowiedział: %1</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>The server&apos;s poll list could not be read.</source>
        <translation>Nie udało się odczytać listy ankiet z serwera.</translation>
    </message>
    <message>
        <location filename="../service/PollService.cpp" line="-44"/>
        <source>The poll scripts on this site are older than this program: newer scripts take every language.</source>
        <translation>Skrypty ankiet na tej witrynie są starsze niż ten program: nowsze skrypty przyjmują teksty w każdym języku.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The poll could not be read from the server.</source>
        <translation>Nie udało się odczytać ankiety z serwera.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>answer %1</source>
        <translation>odpowiedź %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 contains the character &quot;%2&quot;, which separates answers on the way to the server. Remove it from the answer.</source>
        <translation>Pole „%1” zawiera znak „%2”, który w drodze do serwera oddziela odpowiedzi. Usuń go z odpowiedzi.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>The server&apos;s theme list could not be read.</source>
        <translation>Nie udało się odczytać listy motywów z serwera.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The server&apos;s answer to the connection test could not be read: %1</source>
        <translation>Nie udało się odczytać odpowiedzi serwera na test połączenia: %1</translation>
    </message>
    <message>
        <location filename="../service/PollServiceErrors.cpp" line="+25"/>
        <source>title</source>
        <translation>tytuł</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question</source>
        <translation>pytanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>description</source>
        <translation>opis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header text</source>
        <translation>tekst nagłówka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header link</source>
        <translation>link nagłówka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header image</source>
        <translation>obraz nagłówka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer text</source>
        <translation>tekst stopki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer link</source>
        <translation>link stopki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer image</source>
        <translation>obraz stopki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>theme</source>
        <translation>motyw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>poll id</source>
        <translation>identyfikator ankiety</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>width</source>
        <translation>szerokość</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>width unit</source>
        <translation>jednostka szerokości</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>status</source>
        <translation>stan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header visibility</source>
        <translation>widoczność nagłówka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer visibility</source>
        <translation>widoczność stopki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question type</source>
        <translation>typ pytania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answers (at most 100, each up to 255 characters)</source>
        <translation>odpowiedzi (najwyżej 100, każda do 255 znaków)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answer change flag</source>
        <translation>znacznik zmiany odpowiedzi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>list of polls to delete</source>
        <translation>lista ankiet do usunięcia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vote integrity mode</source>
        <translation>tryb ochrony głosowania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>discard</source>
        <translation>odrzucenie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>theme title</source>
        <translation>tytuł motywu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>border width</source>
        <translation>szerokość obramowania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>border colour</source>
        <translation>kolor obramowania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>background colour</source>
        <translation>kolor tła</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results bar colour</source>
        <translation>kolor pasków wyników</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>button text</source>
        <translation>tekst przycisku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header background colour</source>
        <translation>kolor tła nagłówka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header text colour</source>
        <translation>kolor tekstu nagłówka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header font</source>
        <translation>czcionka nagłówka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header font size</source>
        <translation>rozmiar czcionki nagłówka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer background colour</source>
        <translation>kolor tła stopki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer text colour</source>
        <translation>kolor tekstu stopki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer font</source>
        <translation>czcionka stopki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer font size</source>
        <translation>rozmiar czcionki stopki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question colour</source>
        <translation>kolor pytania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question font</source>
        <translation>czcionka pytania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question font size</source>
        <translation>rozmiar czcionki pytania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answer colour</source>
        <translation>kolor odpowiedzi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answer font</source>
        <translation>czcionka odpowiedzi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answer font size</source>
        <translation>rozmiar czcionki odpowiedzi</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 Check the Site URL in Settings and your internet connection.</source>
        <translation>%1 Sprawdź adres witryny w ustawieniach i połączenie z internetem.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Check the Site URL (and its port) in Settings, and that the web server is running.</source>
        <translation>%1 Sprawdź adres witryny (i jego port) w ustawieniach oraz czy serwer WWW działa.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 The server or your internet connection may be down; try again later.</source>
        <translation>%1 Serwer lub połączenie z internetem może nie działać; spróbuj ponownie później.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 The site&apos;s HTTPS certificate must be valid for its address; ask your host to renew or fix it, or check the Site URL in Settings.</source>
        <translation>%1 Certyfikat HTTPS witryny musi być ważny dla jej adresu; poproś dostawcę hostingu o jego odnowienie lub poprawienie albo sprawdź adres witryny w ustawieniach.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The site sends the poll scripts&apos; address on to another server: %1
If the scripts really live there now, put %2 as the Site URL in Settings.</source>
        <translation>Witryna przekierowuje adres skryptów ankiet na inny serwer: %1
Jeśli skrypty rzeczywiście są teraz tam, wpisz %2 jako adres witryny w ustawieniach.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The poll scripts were not found at %1 (HTTP status 404). The Site URL in Settings must be the web folder where you uploaded %2.</source>
        <translation>Nie znaleziono skryptów ankiet pod adresem %1 (kod HTTP 404). Adres witryny w ustawieniach musi wskazywać folder WWW, do którego wgrano %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 The web server could not run the poll scripts; its error log tells why (they need PHP 8 with PDO).</source>
        <translation>%1 Serwer WWW nie mógł uruchomić skryptów ankiet; przyczynę podaje jego dziennik błędów (skrypty wymagają PHP 8 z PDO).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 The poll scripts never send that much; check the Site URL in Settings.</source>
        <translation>%1 Skrypty ankiet nigdy nie wysyłają tak dużo danych; sprawdź adres witryny w ustawieniach.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 A change that was sent may still have been made on the server; refresh the list to see.</source>
        <translation>%1 Wysłana zmiana mogła mimo to zostać wprowadzona na serwerze; odśwież listę, aby to sprawdzić.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The server has no pollsettings.php beside the poll scripts. Press Ok in Settings to write it into the program&apos;s folder, then upload it to the site&apos;s poll folder.</source>
        <translation>Na serwerze obok skryptów ankiet nie ma pliku pollsettings.php. Kliknij OK w ustawieniach, aby zapisać go w folderze programu, a następnie wgraj go do folderu ankiet na witrynie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The web server cannot read pollsettings.php on the site: the file is private to another user. Let the web server read it (for example with mode 644, or your host&apos;s file manager).</source>
        <translation>Serwer WWW nie może odczytać pliku pollsettings.php na witrynie: plik jest prywatny dla innego użytkownika. Pozwól serwerowi WWW go czytać (na przykład uprawnieniami 644 lub w menedżerze plików dostawcy hostingu).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The poll scripts cannot reach the database server. Check the MySQL Host in Settings, upload the new pollsettings.php, and make sure the database server is running.</source>
        <translation>Skrypty ankiet nie mogą połączyć się z serwerem bazy danych. Sprawdź serwer MySQL w ustawieniach, wgraj nowy plik pollsettings.php i upewnij się, że serwer bazy danych działa.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database server refused the poll scripts&apos; login. Check Polls Database, Database User and User Password in Settings, then upload the new pollsettings.php.</source>
        <translation>Serwer bazy danych odrzucił logowanie skryptów ankiet. Sprawdź bazę danych ankiet, użytkownika bazy i hasło użytkownika w ustawieniach, a następnie wgraj nowy plik pollsettings.php.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The poll scripts on the server are older than this program. Upload the scripts that came with this version to get its newer features.</source>
        <translation>Skrypty ankiet na serwerze są starsze niż ten program. Wgraj skrypty dołączone do tej wersji, aby uzyskać jej nowsze funkcje.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The server refused the request: no database password is set in Settings. Enter the one in the server&apos;s pollsettings.php.</source>
        <translation>Serwer odrzucił żądanie: w ustawieniach nie ma hasła bazy danych. Wpisz to z pliku pollsettings.php na serwerze.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server refused the request: this computer&apos;s clock is %1 minutes ahead of the server&apos;s.</source>
        <translation>Serwer odrzucił żądanie: zegar tego komputera spieszy się o %1 min względem zegara serwera.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server refused the request: this computer&apos;s clock is %1 minutes behind the server&apos;s.</source>
        <translation>Serwer odrzucił żądanie: zegar tego komputera spóźnia się o %1 min względem zegara serwera.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set the correct date, time and time zone, then try again.</source>
        <translation>Ustaw prawidłową datę, godzinę i strefę czasową, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server refused the request: the database password in Settings does not match the one in the server&apos;s pollsettings.php.</source>
        <translation>Serwer odrzucił żądanie: hasło bazy danych w ustawieniach nie zgadza się z hasłem w pliku pollsettings.php na serwerze.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The poll scripts failed on the server (reply &quot;%1&quot;). The web server&apos;s error log tells why.</source>
        <translation>Skrypty ankiet zawiodły na serwerze (odpowiedź „%1”). Przyczynę podaje dziennik błędów serwera WWW.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server refused the %1. Correct it and try again.</source>
        <translation>Serwer odrzucił pole „%1”. Popraw je i spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server sent an empty reply. Check that the Site URL in Settings is the folder of the poll scripts.</source>
        <translation>Serwer wysłał pustą odpowiedź. Sprawdź, czy adres witryny w ustawieniach wskazuje folder skryptów ankiet.</translation>
    </message>
    <message>
        <location filename="../service/PollServiceInsight.cpp" line="+31"/>
        <source>The poll scripts on your site are older than this program. Upload the newer scripts to get results, schedules and exports in the program.</source>
        <translation>Skrypty ankiet na Twojej witrynie są starsze niż ten program. Wgraj nowsze skrypty, aby mieć w programie wyniki, harmonogramy i eksport.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This poll no longer exists on the server. Refresh the list.</source>
        <translation>Ta ankieta już nie istnieje na serwerze. Odśwież listę.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The server refused the value of &quot;%1&quot;.</source>
        <translation>Serwer odrzucił wartość pola „%1”.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server&apos;s reply could not be read.</source>
        <translation>Nie udało się odczytać odpowiedzi serwera.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The schedule is not a valid date and time.</source>
        <translation>Harmonogram nie jest prawidłową datą i godziną.</translation>
    </message>
    <message>
        <location filename="../service/PollServiceIntegrity.cpp" line="+39"/>
        <source>Newer poll scripts add vote integrity: work for vote stuffers, suspicious votes and their discard. Upload the scripts that came with this program to get it.</source>
        <translation>Nowsze skrypty ankiet dodają ochronę głosowania: pracę dla fałszerzy głosów, podejrzane głosy i ich odrzucanie. Wgraj skrypty dołączone do tego programu, aby z niej korzystać.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The vote integrity mode &quot;%1&quot; is not one the scripts know.</source>
        <translation>Skrypty nie znają trybu ochrony głosowania „%1”.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The discard could not be named to the server.</source>
        <translation>Nie udało się wskazać serwerowi odrzucenia.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The poll no longer takes votes, so its discards can no longer be undone.</source>
        <translation>Ankieta nie przyjmuje już głosów, więc jej odrzuceń nie można już cofnąć.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The discard was already undone, or the poll no longer exists.</source>
        <translation>Odrzucenie zostało już cofnięte albo ankieta już nie istnieje.</translation>
    </message>
    <message>
        <location filename="../service/PollServiceLanguages.cpp" line="+48"/>
        <source>Newer poll scripts add visitor languages: the site&apos;s language, your own texts for visitors and a language per poll. Upload the scripts that came with this program to get them.</source>
        <translation>Nowsze skrypty ankiet dodają języki dla odwiedzających: język witryny, własne teksty dla odwiedzających i osobny język dla każdej ankiety. Wgraj skrypty dołączone do tego programu, aby z nich korzystać.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+30"/>
        <location line="+19"/>
        <location line="+36"/>
        <source>&quot;%1&quot; is not a language the scripts could ship.</source>
        <translation>„%1” nie jest językiem, który skrypty mogłyby zawierać.</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>The server&apos;s reply is not valid UTF-8 text.</source>
        <translation>Odpowiedź serwera nie jest poprawnym tekstem UTF-8.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+22"/>
        <location line="+32"/>
        <location line="+22"/>
        <source>The scripts on your site do not ship the language &quot;%1&quot;.</source>
        <translation>Skrypty na Twojej witrynie nie zawierają języka „%1”.</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>The server&apos;s reply did not name the poll&apos;s language.</source>
        <translation>Odpowiedź serwera nie podała języka ankiety.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&quot;%1&quot; is not the name of a visitor text.</source>
        <translation>„%1” nie jest nazwą tekstu dla odwiedzających.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The text holds a broken character; retype it.</source>
        <translation>Tekst zawiera uszkodzony znak; wpisz go ponownie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The text is %1 characters long; a visitor text may have at most %2.</source>
        <translation>Tekst ma długość %1; tekst dla odwiedzających może mieć najwyżej %2 znaków.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The scripts on your site do not know the visitor text &quot;%1&quot;.</source>
        <translation>Skrypty na Twojej witrynie nie znają tekstu dla odwiedzających „%1”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server refused the text: a visitor text may have at most %1 characters.</source>
        <translation>Serwer odrzucił tekst: tekst dla odwiedzających może mieć najwyżej %1 znaków.</translation>
    </message>
    <message>
        <location filename="../service/PollServiceTrash.cpp" line="+73"/>
        <source>and %1 more</source>
        <translation>i jeszcze %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Newer poll scripts add a trash that keeps deleted polls for a period, and backups that restore a site&apos;s polls with their counts. Upload the scripts that came with this program to get them.</source>
        <translation>Nowsze skrypty ankiet dodają kosz, który przechowuje usunięte ankiety przez określony czas, oraz kopie zapasowe, które przywracają ankiety witryny wraz z licznikami. Wgraj skrypty dołączone do tego programu, aby z nich korzystać.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Some of these polls are no longer there. Refresh the list.</source>
        <translation>Niektórych z tych ankiet już nie ma. Odśwież listę.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+15"/>
        <source>No poll of the trash was chosen.</source>
        <translation>Nie wybrano żadnej ankiety z kosza.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The trash keeps polls for 1 to 3650 days.</source>
        <translation>Kosz przechowuje ankiety od 1 do 3650 dni.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The site refused the period: the trash keeps polls for 1 to 3650 days.</source>
        <translation>Witryna odrzuciła okres: kosz przechowuje ankiety od 1 do 3650 dni.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A poll to back up is not named by its number.</source>
        <translation>Ankieta do kopii zapasowej nie jest wskazana numerem.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The site&apos;s backup arrived incomplete or damaged: %1</source>
        <translation>Kopia zapasowa witryny dotarła niekompletna lub uszkodzona: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The web server refused the backup as larger than PHP accepts (post_max_size). Raise post_max_size and upload_max_filesize in the site&apos;s PHP settings to at least 4 MB, then restore again.</source>
        <translation>Serwer WWW odrzucił kopię zapasową jako większą, niż przyjmuje PHP (post_max_size). Zwiększ post_max_size i upload_max_filesize w ustawieniach PHP witryny do co najmniej 4 MB, a potem ponów przywracanie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site&apos;s scripts could not read the backup; nothing of this piece was written.</source>
        <translation>Skrypty witryny nie mogły odczytać kopii zapasowej; z tej części nic nie zostało zapisane.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup was not restored.</source>
        <translation>Kopia zapasowa nie została przywrócona.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piece %1 of %2 of the backup was not restored.</source>
        <translation>Część %1 z %2 kopii zapasowej nie została przywrócona.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its polls: %1.</source>
        <translation>Jej ankiety: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pieces before it were restored.</source>
        <translation>Wcześniejsze części zostały przywrócone.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The restore was stopped after piece %1 of %2; the polls of those pieces were restored.</source>
        <translation>Przywracanie zatrzymano po części %1 z %2; ankiety z tych części zostały przywrócone.</translation>
    </message>
    <message>
        <source>Newer poll scripts add voting codes, for polls that only invited people can vote in. Upload the scripts that came with this program to get them.</source>
        <translation>Nowsze skrypty ankiet dodają kody do głosowania dla ankiet, w których głosować mogą tylko zaproszone osoby. Wgraj skrypty dołączone do tego programu, aby z nich korzystać.</translation>
    </message>
    <message>
        <source>The poll has no voting code %1, or the poll no longer exists.</source>
        <translation>Ankieta nie ma kodu do głosowania %1 albo ankieta już nie istnieje.</translation>
    </message>
    <message>
        <source>Votes that match these choices arrived or were discarded since the preview, so nothing was discarded. Check the new preview.</source>
        <translation>Od podglądu napłynęły lub zostały odrzucone głosy pasujące do tych wyborów, więc nic nie odrzucono. Sprawdź nowy podgląd.</translation>
    </message>
    <message>
        <source>the site&apos;s reply is not a backup.</source>
        <translation>odpowiedź witryny nie jest kopią zapasową.</translation>
    </message>
    <message>
        <source>it could not be stored: %1</source>
        <translation>nie udało się jej zapisać: %1</translation>
    </message>
    <message>
        <source>less than %1 KB of it came in %2 seconds, so it was given up.</source>
        <translation>w ciągu %2 sekund nadeszło jej mniej niż %1 KB, więc z niej zrezygnowano.</translation>
    </message>
    <message>
        <source>the scripts&apos; own database</source>
        <translation>własna baza danych skryptów</translation>
    </message>
    <message>
        <source>the database &quot;%1&quot;</source>
        <translation>baza danych &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Newer poll scripts add the import from WP-Polls. Upload the scripts that came with this program to get it; the site keeps working as it is.</source>
        <translation>Nowsze skrypty ankiet dodają import z WP-Polls. Wgraj skrypty dołączone do tego programu, aby z niego korzystać; witryna działa dalej tak jak teraz.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>The site refused the table prefix &quot;%1&quot;: it may hold only letters, digits and &quot;_&quot;.</source>
        <translation>Witryna odrzuciła prefiks tabel &quot;%1&quot;: może on zawierać tylko litery, cyfry i &quot;_&quot;.</translation>
    </message>
    <message>
        <source>The site refused the database name &quot;%1&quot;: it may hold only letters, digits and &quot;_&quot;, and scripts that keep their polls in SQLite read WP-Polls&apos; tables only from their own database (leave Database empty).</source>
        <translation>Witryna odrzuciła nazwę bazy danych &quot;%1&quot;: może ona zawierać tylko litery, cyfry i &quot;_&quot;, a skrypty trzymające ankiety w SQLite czytają tabele WP-Polls tylko z własnej bazy danych (zostaw pole Baza danych puste).</translation>
    </message>
    <message>
        <source>No WP-Polls tables were found: %1 has no tables %2pollsq, %2pollsa and %2pollsip. Check the database and the table prefix ($table_prefix in WordPress&apos;s wp-config.php).</source>
        <translation>Nie znaleziono tabel WP-Polls: %1 nie ma tabel %2pollsq, %2pollsa i %2pollsip. Sprawdź bazę danych i prefiks tabel ($table_prefix w pliku wp-config.php WordPressa).</translation>
    </message>
    <message>
        <source>The tables %1pollsq, %1pollsa and %1pollsip in %2 are not WP-Polls&apos; tables: their columns differ.</source>
        <translation>Tabele %1pollsq, %1pollsa i %1pollsip w %2 nie są tabelami WP-Polls: ich kolumny się różnią.</translation>
    </message>
    <message>
        <source>The database user of the poll scripts may not read WP-Polls&apos; tables in %1. Have the database&apos;s administrator run this, then import again:
%2</source>
        <translation>Użytkownik bazy danych skryptów ankiet nie może czytać tabel WP-Polls w %1. Poproś administratora bazy danych o wykonanie tego polecenia, a potem zaimportuj ponownie:
%2</translation>
    </message>
    <message>
        <source>The table prefix may hold only letters, digits and &quot;_&quot; (WordPress&apos;s is &quot;wp_&quot; unless it was changed).</source>
        <translation>Prefiks tabel może zawierać tylko litery, cyfry i &quot;_&quot; (prefiks WordPressa to &quot;wp_&quot;, o ile go nie zmieniono).</translation>
    </message>
    <message>
        <source>The database name may hold only letters, digits and &quot;_&quot;; leave it empty for the scripts&apos; own database.</source>
        <translation>Nazwa bazy danych może zawierać tylko litery, cyfry i &quot;_&quot;; zostaw ją pustą, aby użyć własnej bazy danych skryptów.</translation>
    </message>
    <message>
        <source>Between 1 and %1 codes can be made at a time.</source>
        <translation>Jednorazowo można utworzyć od 1 do %1 kodów.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a voting code: a code has 12 letters and digits, such as 7K3M-Q9TD-X2HB.</source>
        <translation>&quot;%1&quot; nie jest kodem do głosowania: kod ma 12 liter i cyfr, np. 7K3M-Q9TD-X2HB.</translation>
    </message>
    <message>
        <source>The votes of this discard are no longer kept on the server: they were erased with the poll&apos;s voter records after the retention period, so the discard cannot be undone.</source>
        <translation>Głosy tego odrzucenia nie są już przechowywane na serwerze: zostały usunięte wraz z zapisami głosujących po okresie przechowywania, więc odrzucenia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Newer poll scripts show what a discard takes before it is made, limit it to reasons, networks and hours, and show the votes per wider network and per hour for each answer.</source>
        <translation>Nowsze skrypty ankiet pokazują, co odrzucenie zabierze, zanim zostanie wykonane, ograniczają je do powodów, sieci i godzin oraz pokazują głosy na szerszą sieć i na godzinę dla każdej odpowiedzi.</translation>
    </message>
    <message>
        <source>The choices of the discard could not be sent to the server.</source>
        <translation>Nie udało się wysłać na serwer wyborów odrzucenia.</translation>
    </message>
</context>
<context>
    <name>TUpdateInstaller</name>
    <message>
        <location filename="../publisher/UpdateInstaller.cpp" line="+183"/>
        <source>The record of the installed version, %1, is damaged; updates are refused until it is removed.</source>
        <translation>Zapis zainstalowanej wersji, %1, jest uszkodzony; aktualizacje są odrzucane, dopóki nie zostanie usunięty.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The journal of an interrupted update cannot be read: %1</source>
        <translation>Nie można odczytać dziennika przerwanej aktualizacji: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The journal of an interrupted update is damaged; the files in %1 must be put back by hand.</source>
        <translation>Dziennik przerwanej aktualizacji jest uszkodzony; pliki w %1 trzeba przywrócić ręcznie.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+43"/>
        <source>%1 is a link in the installation; the update does not follow it.</source>
        <translation>%1 jest dowiązaniem w instalacji; aktualizacja za nim nie podąża.</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>The folder for %1 cannot be created.</source>
        <translation>Nie można utworzyć folderu dla %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be downloaded: %2</source>
        <translation>Nie udało się pobrać %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 does not match the signed manifest.</source>
        <translation>%1 nie zgadza się z podpisanym manifestem.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The permissions of %1 cannot be set.</source>
        <translation>Nie można ustawić uprawnień %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The record of the new version cannot be written.</source>
        <translation>Nie można zapisać informacji o nowej wersji.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 is a folder in the installation, but the update holds a file of that name.</source>
        <translation>%1 jest w instalacji folderem, ale aktualizacja zawiera plik o tej nazwie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is a folder.</source>
        <translation>%1 jest folderem.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>An interrupted update has not been undone yet.</source>
        <translation>Przerwana aktualizacja nie została jeszcze wycofana.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update journal cannot be written in %1.</source>
        <translation>Nie można zapisać dziennika aktualizacji w %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The folder %1 cannot be created.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 cannot be moved aside.</source>
        <translation>Nie można odsunąć %1 na bok.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 changed after it was checked.</source>
        <translation>%1 zmienił się po sprawdzeniu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be put in place.</source>
        <translation>Nie można umieścić %1 na miejscu.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>These files could not be put back: %1. Their old versions are in %2.</source>
        <translation>Nie udało się przywrócić tych plików: %1. Ich stare wersje są w %2.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <location filename="../ui/dialogs/FAbout.ui" line="+90"/>
        <source>About text</source>
        <translation>Tekst informacyjny</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FAbout.cpp" line="+31"/>
        <source>About </source>
        <translation>O programie </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Product Version: </source>
        <translation>Wersja produktu: </translation>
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
        <translation>Dodaj odpowiedź</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Answer:</source>
        <translation>&amp;Odpowiedź:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TfrmFormCode</name>
    <message>
        <location filename="../ui/dialogs/FFormCode.ui" line="+14"/>
        <source>Poll Output</source>
        <translation>Kod ankiety</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>To display the poll on any web page, copy the following code and paste it on that page, wherever you&apos;d like the poll to appear.  The width and height values of the poll area/container are sample values. You are free to change them to your liking.</source>
        <translation>Aby wyświetlić ankietę na dowolnej stronie WWW, skopiuj poniższy kod i wklej go na tej stronie w miejscu, w którym ma się pojawić ankieta.  Szerokość i wysokość obszaru ankiety to przykładowe wartości. Możesz je dowolnie zmienić.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Embed code</source>
        <translation>Kod do osadzenia</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>C&amp;lose</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Choose them with &quot;Sites That May Show the Polls...&quot; in the menu of the Results button.</source>
        <translation>Wybierz je poleceniem &quot;Witryny, które mogą pokazywać ankiety...&quot; w menu przycisku Wyniki.</translation>
    </message>
    <message>
        <source>Where polloptions.php beside the scripts lists the sites that may show the polls in a frame ($frame_ancestors), the page must be on a site in that list.</source>
        <translation>Jeśli polloptions.php obok skryptów wymienia witryny, które mogą pokazywać ankiety w ramce ($frame_ancestors), strona musi należeć do witryny z tej listy.</translation>
    </message>
    <message>
        <source>Which sites may show the poll in a frame could not be read: %1</source>
        <translation>Nie udało się odczytać, które witryny mogą pokazywać ankietę w ramce: %1</translation>
    </message>
    <message>
        <source>Any site&apos;s pages may still show this poll in a frame, as before. Sites set up with the newer scripts allow only their own pages and the sites their owner lists.</source>
        <translation>Strony dowolnej witryny nadal mogą pokazywać tę ankietę w ramce, jak dotąd. Witryny skonfigurowane z nowszymi skryptami pozwalają tylko na własne strony i witryny wymienione przez właściciela.</translation>
    </message>
    <message>
        <source>Any site&apos;s pages may show this poll in a frame.</source>
        <translation>Strony dowolnej witryny mogą pokazywać tę ankietę w ramce.</translation>
    </message>
    <message>
        <source>Only pages of this site can show this poll in a frame: other sites&apos; pages cannot show it until you list those sites.</source>
        <translation>Tylko strony tej witryny mogą pokazywać tę ankietę w ramce: strony innych witryn nie mogą jej pokazać, dopóki nie dodasz tych witryn do listy.</translation>
    </message>
    <message>
        <source>Pages of this site and of these sites may show this poll in a frame: %1. Other sites&apos; pages cannot show it until you list them.</source>
        <translation>Strony tej witryny i tych witryn mogą pokazywać tę ankietę w ramce: %1. Strony innych witryn nie mogą jej pokazać, dopóki nie dodasz ich do listy.</translation>
    </message>
</context>
<context>
    <name>TfrmLanguages</name>
    <message>
        <location filename="../ui/dialogs/FLanguages.ui" line="+14"/>
        <source>Visitor Languages</source>
        <translation>Języki dla odwiedzających</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Site&apos;s &amp;language:</source>
        <translation>&amp;Język witryny:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Site&apos;s language</source>
        <translation>Język witryny</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use the visitor&apos;s &amp;browser language</source>
        <translation>Używaj języka &amp;przeglądarki odwiedzającego</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A visitor whose browser asks for one of these languages sees the poll in it; others see the site&apos;s language. A poll with a language of its own always shows in that language.</source>
        <translation>Odwiedzający, których przeglądarka prosi o jeden z tych języków, widzą ankietę w tym języku; pozostali widzą język witryny. Ankieta z własnym językiem zawsze wyświetla się w tym języku.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Visitor &amp;texts in:</source>
        <translation>&amp;Teksty dla odwiedzających w języku:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Language of the visitor texts</source>
        <translation>Język tekstów dla odwiedzających</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Visitor texts</source>
        <translation>Teksty dla odwiedzających</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Translation</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your text</source>
        <translation>Twój tekst</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Type your own text in the last column to replace the translation on your site; clear it to use the translation again.</source>
        <translation>Wpisz własny tekst w ostatniej kolumnie, aby zastąpić tłumaczenie na swojej witrynie; wyczyść go, aby znów używać tłumaczenia.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FLanguages.cpp" line="+39"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>The visitor texts in this language could not be read: %1</source>
        <translation>Nie udało się odczytać tekstów dla odwiedzających w tym języku: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The site&apos;s language could not be saved: %1</source>
        <translation>Nie udało się zapisać języka witryny: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your text for &quot;%1&quot; could not be saved: %2</source>
        <translation>Nie udało się zapisać Twojego tekstu dla „%1”: %2</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../ui/main/FMainPolls.cpp" line="+0"/>
        <source>Active</source>
        <translation>Aktywna</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainPolls.cpp" line="+0"/>
        <source>No Active</source>
        <translation>Nieaktywna</translation>
    </message>
    <message>
        <location filename="../ui/main/FMain.ui" line="+14"/>
        <source>Quorvex</source>
        <translation>Quorvex</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Thanks, just show me the main application</source>
        <translation>Dziękuję, przejdź od razu do głównego programu</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>&amp;Generate Poll Output</source>
        <translation>&amp;Generuj kod ankiety</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Preview Poll</source>
        <translation>&amp;Podgląd ankiety</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>View &amp;Results</source>
        <translation>Pokaż &amp;wyniki</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../ui/main/FMainBranding.cpp" line="+85"/>
        <source>Make Money</source>
        <translation>Zarabiaj</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A&amp;bout</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+11"/>
        <source>Check News</source>
        <translation>Sprawdź wiadomości</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+11"/>
        <source>Check Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+11"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+13"/>
        <source>Banner</source>
        <translation>Baner</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Polls</source>
        <translation>Ankiety</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Poll Title</source>
        <translation>Tytuł ankiety</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select &amp;All</source>
        <translation>&amp;Zaznacz wszystkie</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Clear Selection</source>
        <translation>Wyczyść zazna&amp;czenie</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A&amp;dd Poll</source>
        <translation>&amp;Dodaj ankietę</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Edit Poll</source>
        <translation>&amp;Edytuj ankietę</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>De&amp;lete Selected</source>
        <translation>Usuń zaznaczo&amp;ne</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Dele&amp;te All</source>
        <translation>U&amp;suń wszystkie</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Re&amp;fresh</source>
        <translation>Odśw&amp;ież</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Quorvex on the web</source>
        <translation>Quorvex w sieci</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Poll tips and support</source>
        <translation>Porady i pomoc dotyczące ankiet</translation>
    </message>
    <message>
        <location filename="../ui/main/FMain.cpp" line="+183"/>
        <location filename="../ui/main/FMainSites.cpp" line="+113"/>
        <source>%1

The stored password is kept unchanged. Type it again in Settings to use it on this computer.</source>
        <translation>%1

Zapisane hasło pozostaje bez zmian. Wpisz je ponownie w ustawieniach, aby używać go na tym komputerze.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Welcome page</source>
        <translation>Strona powitalna</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The polls could not be loaded at start-up.</source>
        <translation>Nie udało się wczytać ankiet podczas uruchamiania.</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainPolls.cpp" line="+76"/>
        <location line="+1"/>
        <source>Search polls</source>
        <translation>Szukaj ankiet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the polls whose title or description holds these words (Ctrl+F).</source>
        <translation>Pokazuje ankiety, których tytuł lub opis zawiera te słowa (Ctrl+F).</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The polls could not be loaded.</source>
        <translation>Nie udało się wczytać ankiet.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Your site answers from a new address. Put this address as the Site URL in Settings, so that the program goes there directly:
%1</source>
        <translation>Twoja witryna odpowiada pod nowym adresem. Wpisz ten adres jako adres witryny w ustawieniach, aby program łączył się z nim bezpośrednio:
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is a trouble loading polls, please check your settings and your internet connection.</source>
        <translation>Wystąpił problem z wczytaniem ankiet. Sprawdź ustawienia i połączenie z internetem.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>There are no themes to create a poll! Check your connection or install again your product!</source>
        <translation>Brak motywów, z których można utworzyć ankietę! Sprawdź połączenie albo zainstaluj produkt ponownie!</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+64"/>
        <location line="+10"/>
        <location line="+9"/>
        <location filename="../ui/main/FMainResults.cpp" line="-37"/>
        <location filename="../ui/main/FMainSites.cpp" line="+75"/>
        <source>You need to select first a poll.</source>
        <translation>Najpierw zaznacz ankietę.</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>The poll could not be loaded for editing.</source>
        <translation>Nie udało się wczytać ankiety do edycji.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There are no themes! Check your connection or install again your product!</source>
        <translation>Brak motywów! Sprawdź połączenie albo zainstaluj produkt ponownie!</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Are you sure do you want to delete the selected polls?
<byte value="xd"/>This action will remove also the statistics related these polls.</source>
        <translation>Czy na pewno chcesz usunąć zaznaczone ankiety?
<byte value="xd"/>Spowoduje to również usunięcie statystyk tych ankiet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+15"/>
        <source>There is a trouble deleting polls, please check your settings and your internet connection.</source>
        <translation>Wystąpił problem z usuwaniem ankiet. Sprawdź ustawienia i połączenie z internetem.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Are you sure do you want to delete all?.
<byte value="xd"/> This action will remove also the statistics related these polls.</source>
        <translation>Czy na pewno chcesz usunąć wszystkie ankiety?
<byte value="xd"/> Spowoduje to również usunięcie statystyk tych ankiet.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Preview Poll</source>
        <translation>Podgląd ankiety</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Preview Results</source>
        <translation>Podgląd wyników</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The server settings script was saved as %1. Upload it beside the poll scripts on your site.</source>
        <translation>Skrypt ustawień serwera zapisano jako %1. Wgraj go obok skryptów ankiet na swojej witrynie.</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainPublisher.cpp" line="+71"/>
        <source>There&apos;s no news for this application!</source>
        <translation>Brak wiadomości dla tego programu!</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainResults.cpp" line="-57"/>
        <location line="+23"/>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Votes, shares and votes per day of the selected poll (Ctrl+R)</source>
        <translation>Głosy, udziały i głosy dzienne zaznaczonej ankiety (Ctrl+R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results of the selected poll</source>
        <translation>Wyniki zaznaczonej ankiety</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+19"/>
        <source>Export All Results...</source>
        <translation>Eksportuj wszystkie wyniki...</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Visitor Languages...</source>
        <translation>Języki dla odwiedzających...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Recently Deleted...</source>
        <translation>Ostatnio usunięte...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source> Until then &quot;View Results&quot; shows the results page of the site.</source>
        <translation> Do tego czasu „Pokaż wyniki” otwiera stronę wyników w witrynie.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Export All Results</source>
        <translation>Eksportuj wszystkie wyniki</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>all results.csv</source>
        <translation>wszystkie wyniki.csv</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Pliki CSV (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainBackup.cpp" line="+48"/>
        <location line="+5"/>
        <source>Back Up Site...</source>
        <translation>Utwórz kopię zapasową witryny...</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Saves every poll of this site, with its answers, themes, schedule and counts, in one file. The arrow holds the restore.</source>
        <translation>Zapisuje wszystkie ankiety tej witryny z odpowiedziami, motywami, harmonogramem i licznikami w jednym pliku. Pod strzałką jest przywracanie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restore Backup...</source>
        <translation>Przywróć kopię zapasową...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rece&amp;ntly Deleted...</source>
        <translation>Ostatnio usunię&amp;te...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Polls deleted in the last days, which the site keeps until they are restored or the period has passed</source>
        <translation>Ankiety usunięte w ostatnich dniach, które witryna przechowuje do czasu ich przywrócenia lub upływu okresu</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The poll scripts on your site are older than this program. Upload the newer scripts to back up and restore the site, copy and move polls between sites and get deleted polls back.</source>
        <translation>Skrypty ankiet na Twojej witrynie są starsze niż ten program. Wgraj nowsze skrypty, aby tworzyć i przywracać kopie zapasowe witryny, kopiować i przenosić ankiety między witrynami oraz odzyskiwać usunięte ankiety.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The site could not be backed up.</source>
        <translation>Nie udało się utworzyć kopii zapasowej witryny.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The site&apos;s backup could not be read, so it was not saved: %1</source>
        <translation>Nie udało się odczytać kopii zapasowej witryny, więc nie została zapisana: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 backup %2.json</source>
        <translation>%1 kopia %2.json</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back Up Site</source>
        <translation>Kopia zapasowa witryny</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+16"/>
        <source>Backup files (*.json);;All files (*)</source>
        <translation>Pliki kopii zapasowych (*.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <location line="-11"/>
        <location filename="../ui/main/FMainResults.cpp" line="+6"/>
        <source>The file &quot;%1&quot; could not be saved: %2</source>
        <translation>Nie udało się zapisać pliku „%1”: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>The backup of %n poll(s) was saved as %1.</source>
        <translation>
            <numerusform>Kopię zapasową %n ankiety zapisano jako %1.</numerusform>
            <numerusform>Kopię zapasową %n ankiet zapisano jako %1.</numerusform>
            <numerusform>Kopię zapasową %n ankiet zapisano jako %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restore Backup</source>
        <translation>Przywróć kopię zapasową</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file &quot;%1&quot; could not be read: %2</source>
        <translation>Nie udało się odczytać pliku „%1”: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file &quot;%1&quot; is not a backup this program can restore: %2</source>
        <translation>Plik „%1” nie jest kopią zapasową, którą ten program może przywrócić: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace every poll on %1 by the polls of the backup? The polls on the site now go to Recently Deleted, where they can be restored.</source>
        <translation>Zastąpić wszystkie ankiety na %1 ankietami z kopii zapasowej? Obecne ankiety witryny trafią do Ostatnio usuniętych, skąd można je przywrócić.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Restoring the backup...</source>
        <translation>Przywracanie kopii zapasowej...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Restoring the backup: piece %1 of %2 is in.</source>
        <translation>Przywracanie kopii zapasowej: przesłano część %1 z %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n poll(s) came in</source>
        <translation>
            <numerusform>Przyjęto %n ankietę</numerusform>
            <numerusform>Przyjęto %n ankiety</numerusform>
            <numerusform>Przyjęto %n ankiet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n theme(s) found or added.</source>
        <translation>
            <numerusform>%n motyw znaleziony lub dodany.</numerusform>
            <numerusform>%n motywy znalezione lub dodane.</numerusform>
            <numerusform>%n motywów znalezionych lub dodanych.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../ui/main/FMainSites.cpp" line="-160"/>
        <source>%1 is now %2</source>
        <translation>%1 to teraz %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Poll ids that changed (update the pages that show them): %1.</source>
        <translation>Zmienione identyfikatory ankiet (zaktualizuj strony, które je wyświetlają): %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup could not be restored in full.</source>
        <translation>Nie udało się w pełni przywrócić kopii zapasowej.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The restore was stopped before the rest.</source>
        <translation>Przywracanie zatrzymano przed resztą.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The backup was restored.</source>
        <translation>Kopia zapasowa została przywrócona.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The list of recently deleted polls could not be loaded.</source>
        <translation>Nie udało się wczytać listy ostatnio usuniętych ankiet.</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>The deleted polls stay in Recently Deleted for %n day(s).</source>
        <translation>
            <numerusform>Usunięte ankiety pozostają w Ostatnio usuniętych przez %n dzień.</numerusform>
            <numerusform>Usunięte ankiety pozostają w Ostatnio usuniętych przez %n dni.</numerusform>
            <numerusform>Usunięte ankiety pozostają w Ostatnio usuniętych przez %n dni.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/main/FMainResults.cpp" line="+31"/>
        <source>Scheduled</source>
        <translation>Zaplanowana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closed</source>
        <translation>Zakończona</translation>
    </message>
    <message>
        <location filename="../publisher/LiveUpdate.cpp" line="+100"/>
        <source>%1 cannot be replaced: %2</source>
        <translation>Nie można zastąpić %1: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 cannot be read.</source>
        <translation>Nie można odczytać %1.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Another copy of this application is running from %1. Close it, then check for updates again.</source>
        <translation>Inna kopia tego programu działa z %1. Zamknij ją, a potem ponownie sprawdź aktualizacje.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>An update of this application is already under way from %1.</source>
        <translation>Aktualizacja tego programu z %1 już trwa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update cannot start: %1 cannot be written.</source>
        <translation>Nie można rozpocząć aktualizacji: nie można zapisać %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update cannot start: the lock %1 cannot be taken.</source>
        <translation>Nie można rozpocząć aktualizacji: nie można założyć blokady %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The updater could not be started: %1</source>
        <translation>Nie udało się uruchomić programu aktualizującego: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The check for updates failed: %1</source>
        <translation>Sprawdzanie aktualizacji nie powiodło się: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There&apos;s no new updates for this application!</source>
        <translation>Brak nowych aktualizacji dla tego programu!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Version %1 of this application has been published. This copy was installed by your package manager, which also updates it once the package is there, for example with:
sudo apt-get update &amp;&amp; sudo apt-get install quorvex</source>
        <translation>Ukazała się wersja %1 tego programu. Ta kopia została zainstalowana przez menedżera pakietów, który również ją zaktualizuje, gdy pakiet będzie dostępny, na przykład poleceniem:
sudo apt-get update &amp;&amp; sudo apt-get install quorvex</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version %1 of this application has been published, but this copy cannot update itself: you cannot change the files in its folder. Ask whoever installed it to update it.</source>
        <translation>Ukazała się wersja %1 tego programu, ale ta kopia nie może sama się zaktualizować: nie masz prawa zmieniać plików w jej folderze. Poproś osobę, która ją zainstalowała, o aktualizację.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is a new update: (version %1) available for your application!. Do you want download this update now?</source>
        <translation>Dostępna jest nowa aktualizacja programu (wersja %1)! Czy chcesz ją teraz pobrać?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The updater module is missing. Please reinstall again the current version!</source>
        <translation>Brak modułu aktualizacji. Zainstaluj ponownie bieżącą wersję!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To update your software the application will close to
<byte value="xd"/>replace some files. Do you want to update now?</source>
        <translation>Aby zaktualizować oprogramowanie, program zostanie zamknięty w celu
<byte value="xd"/>zastąpienia niektórych plików. Czy chcesz zaktualizować teraz?</translation>
    </message>
    <message>
        <location filename="../publisher/NewMessageCheck.cpp" line="+33"/>
        <source>You&apos;ve Got A Message!</source>
        <translation>Masz wiadomość!</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainLanguages.cpp" line="+13"/>
        <source>The site&apos;s visitor languages could not be read.</source>
        <translation>Nie udało się odczytać języków dla odwiedzających witryny.</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainSites.cpp" line="+17"/>
        <source>S&amp;ite:</source>
        <translation>Witr&amp;yna:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The site whose polls are listed. Ctrl+1 to Ctrl+9 choose a site by its place in this list, Ctrl+PgDown and Ctrl+PgUp the next and the previous one.</source>
        <translation>Witryna, której ankiety są na liście. Ctrl+1 do Ctrl+9 wybierają witrynę według jej miejsca na tej liście, a Ctrl+PgDown i Ctrl+PgUp następną i poprzednią.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Site</source>
        <translation>Witryna</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>this site</source>
        <translation>ta witryna</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Copy to Site</source>
        <translation>Kopiuj do witryny</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move to Site</source>
        <translation>Przenieś do witryny</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The settings of %1 could not be read: %2</source>
        <translation>Nie udało się odczytać ustawień witryny %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has no Site URL yet. Choose it above the list and enter its values in Settings first.</source>
        <translation>%1 nie ma jeszcze adresu witryny. Wybierz ją nad listą i najpierw wpisz jej dane w ustawieniach.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Move %n poll(s) from %1 to %2? They are deleted here once %2 has them, and stay in Recently Deleted if the scripts here keep what they delete.</source>
        <translation>
            <numerusform>Przenieść %n ankietę z %1 do %2? Zostanie tu usunięta, gdy %2 ją otrzyma, i pozostanie w Ostatnio usuniętych, jeśli tutejsze skrypty przechowują to, co usuwają.</numerusform>
            <numerusform>Przenieść %n ankiety z %1 do %2? Zostaną tu usunięte, gdy %2 je otrzyma, i pozostaną w Ostatnio usuniętych, jeśli tutejsze skrypty przechowują to, co usuwają.</numerusform>
            <numerusform>Przenieść %n ankiet z %1 do %2? Zostaną tu usunięte, gdy %2 je otrzyma, i pozostaną w Ostatnio usuniętych, jeśli tutejsze skrypty przechowują to, co usuwają.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Copy %n poll(s) from %1 to %2, with their themes?</source>
        <translation>
            <numerusform>Skopiować %n ankietę z %1 do %2 wraz z motywami?</numerusform>
            <numerusform>Skopiować %n ankiety z %1 do %2 wraz z motywami?</numerusform>
            <numerusform>Skopiować %n ankiet z %1 do %2 wraz z motywami?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The polls could not be read from %1.</source>
        <translation>Nie udało się odczytać ankiet z %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The polls could not be read from %1: %2</source>
        <translation>Nie udało się odczytać ankiet z %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The poll scripts on %1 are older than this program. Upload the newer scripts there to copy and move polls, back up and restore sites and get deleted polls back.</source>
        <translation>Skrypty ankiet na %1 są starsze niż ten program. Wgraj tam nowsze skrypty, aby kopiować i przenosić ankiety, tworzyć i przywracać kopie zapasowe witryn oraz odzyskiwać usunięte ankiety.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The polls could not be copied to %1.</source>
        <translation>Nie udało się skopiować ankiet do %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n poll(s) arrived there before the failure.</source>
        <translation>
            <numerusform>%n ankieta dotarła tam przed błędem.</numerusform>
            <numerusform>%n ankiety dotarły tam przed błędem.</numerusform>
            <numerusform>%n ankiet dotarło tam przed błędem.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was deleted here.</source>
        <translation>Tutaj nic nie usunięto.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n poll(s) moved to %1.</source>
        <translation>
            <numerusform>Przeniesiono %n ankietę do %1.</numerusform>
            <numerusform>Przeniesiono %n ankiety do %1.</numerusform>
            <numerusform>Przeniesiono %n ankiet do %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n poll(s) copied to %1.</source>
        <translation>
            <numerusform>Skopiowano %n ankietę do %1.</numerusform>
            <numerusform>Skopiowano %n ankiety do %1.</numerusform>
            <numerusform>Skopiowano %n ankiet do %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Poll ids that changed there (update the pages that show them): %1.</source>
        <translation>Identyfikatory ankiet zmienione tam (zaktualizuj strony, które je wyświetlają): %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n poll(s) did not arrive there and stay here.</source>
        <translation>
            <numerusform>%n ankieta tam nie dotarła i zostaje tutaj.</numerusform>
            <numerusform>%n ankiety tam nie dotarły i zostają tutaj.</numerusform>
            <numerusform>%n ankiet tam nie dotarło i zostaje tutaj.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The polls could not be deleted here; they are now on both sites.</source>
        <translation>Nie udało się usunąć ankiet tutaj; są teraz na obu witrynach.</translation>
    </message>
    <message>
        <source>The backup could not be stored on this computer: %1</source>
        <translation>Nie udało się zapisać kopii zapasowej na tym komputerze: %1</translation>
    </message>
    <message>
        <source>The sites that may show the polls could not be read: %1</source>
        <translation>Nie udało się odczytać witryn, które mogą pokazywać ankiety: %1</translation>
    </message>
    <message>
        <source>Voting Codes...</source>
        <translation>Kody do głosowania...</translation>
    </message>
    <message>
        <source>Import from WP-Polls...</source>
        <translation>Importuj z WP-Polls...</translation>
    </message>
    <message>
        <source>Sites That May Show the Polls...</source>
        <translation>Witryny, które mogą pokazywać ankiety...</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the list of sites. %1 is chosen as soon as it has finished.</source>
        <translation>Inna kopia programu zmienia listę witryn. %1 zostanie wybrana, gdy tylko skończy.</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Przestań czekać</translation>
    </message>
    <message>
        <source>Waiting for the Sites</source>
        <translation>Oczekiwanie na witryny</translation>
    </message>
    <message>
        <source>The polls chosen make more than %1 MB, more than a copy between sites carries at once. Copy fewer polls at a time, or back up this site and restore the file on %2.</source>
        <translation>Wybrane ankiety zajmują ponad %1 MB, więcej niż kopia między witrynami przenosi naraz. Kopiuj mniej ankiet naraz albo utwórz kopię zapasową tej witryny i przywróć plik na %2.</translation>
    </message>
</context>
<context>
    <name>TfrmNews</name>
    <message>
        <location filename="../ui/dialogs/FNews.ui" line="+14"/>
        <location line="+31"/>
        <source>News</source>
        <translation>Wiadomości</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>News Title</source>
        <translation>Tytuł wiadomości</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Published</source>
        <translation>Opublikowano</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FNews.cpp" line="+69"/>
        <source>News text</source>
        <translation>Treść wiadomości</translation>
    </message>
</context>
<context>
    <name>TfrmPoll</name>
    <message>
        <location filename="../ui/dialogs/FPoll.ui" line="+14"/>
        <source>Add Poll</source>
        <translation>Dodaj ankietę</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+359"/>
        <location line="+59"/>
        <source>&amp;Title:</source>
        <translation>&amp;Tytuł:</translation>
    </message>
    <message>
        <location line="-405"/>
        <source>&amp;Question:</source>
        <translation>&amp;Pytanie:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Description: </source>
        <translation>&amp;Opis: </translation>
    </message>
    <message>
        <location line="+23"/>
        <source> &amp;Width:</source>
        <translation> &amp;Szerokość:</translation>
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
        <translation>&amp;Aktywna</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>T&amp;heme:</source>
        <translation>&amp;Motyw:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Edit Theme</source>
        <translation>&amp;Edytuj motyw</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+125"/>
        <source>Header</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+146"/>
        <source>Footer</source>
        <translation>Stopka</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>Answer 1</source>
        <translation>Odpowiedź 1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Answer 2</source>
        <translation>Odpowiedź 2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Answer 3</source>
        <translation>Odpowiedź 3</translation>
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
        <translation>O&amp;braz:</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+59"/>
        <source>&amp;Visible</source>
        <translation>&amp;Wyświetlaj</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+45"/>
        <source>Answers</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Question &amp;Type:</source>
        <translation>&amp;Typ pytania:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>One Answer (Radio Buttons)</source>
        <translation>Jedna odpowiedź (przyciski opcji)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>One Answer (Drop Down Menu)</source>
        <translation>Jedna odpowiedź (lista rozwijana)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Multiple answers (Check Boxes)</source>
        <translation>Wiele odpowiedzi (pola wyboru)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Answers (Warning: If you make any changes on this section, all related responses will be deleted)</source>
        <translation>Odpowiedzi (uwaga: każda zmiana w tej sekcji usuwa wszystkie powiązane głosy)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Answer1</source>
        <translation>Odpowiedź1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answer2</source>
        <translation>Odpowiedź2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answer3</source>
        <translation>Odpowiedź3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FPoll.cpp" line="+131"/>
        <location line="+5"/>
        <source>Edit Poll</source>
        <translation>Edytuj ankietę</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Please provide a Poll Title.</source>
        <translation>Podaj tytuł ankiety.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please select a theme for this poll on the Theme page.</source>
        <translation>Wybierz motyw tej ankiety na karcie Motyw.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please select the unit of the poll&apos;s width.</source>
        <translation>Wybierz jednostkę szerokości ankiety.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the question type.</source>
        <translation>Wybierz typ pytania.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This poll title don&apos;t exists. Please close the edit windows and try again.</source>
        <translation>Ankieta o tym tytule nie istnieje. Zamknij okna edycji i spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This poll title already exists. Please enter a new title.</source>
        <translation>Ankieta o tym tytule już istnieje. Podaj nowy tytuł.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is a trouble editing this poll, please check your settings and your internet connection.</source>
        <translation>Wystąpił problem z edycją tej ankiety. Sprawdź ustawienia i połączenie z internetem.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a trouble adding this poll, please check your settings and your internet connection.</source>
        <translation>Wystąpił problem z dodaniem tej ankiety. Sprawdź ustawienia i połączenie z internetem.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>A poll can have at most %1 answers.</source>
        <translation>Ankieta może mieć najwyżej %1 odpowiedzi.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Edit Answer</source>
        <translation>Edytuj odpowiedź</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FPollSchedule.cpp" line="+18"/>
        <source>&amp;Schedule and Results...</source>
        <translation>&amp;Harmonogram i wyniki...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set when voting opens and closes, and who sees the results.</source>
        <translation>Określ, kiedy głosowanie się rozpoczyna i kończy oraz kto widzi wyniki.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Newer poll scripts add vote integrity. Upload the scripts that came with this program to set it.</source>
        <translation>Nowsze skrypty ankiet dodają ochronę głosowania. Wgraj skrypty dołączone do tego programu, aby ją ustawić.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The vote integrity mode could not be read: %1</source>
        <translation>Nie udało się odczytać trybu ochrony głosowania: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the new poll was not found in the list.</source>
        <translation>nowej ankiety nie znaleziono na liście.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The poll was saved, but its schedule could not be saved: %1</source>
        <translation>Ankietę zapisano, ale nie udało się zapisać jej harmonogramu: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The poll was saved, but its vote integrity mode could not be saved: %1</source>
        <translation>Ankietę zapisano, ale nie udało się zapisać jej trybu ochrony głosowania: %1</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FPollLanguage.cpp" line="+40"/>
        <source>Language of the poll&apos;s pages</source>
        <translation>Język stron ankiety</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+32"/>
        <source>Site&apos;s language</source>
        <translation>Język witryny</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>&amp;Language:</source>
        <translation>&amp;Język:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Newer poll scripts add visitor languages. Upload the scripts that came with this program to set a poll&apos;s language.</source>
        <translation>Nowsze skrypty ankiet dodają języki dla odwiedzających. Wgraj skrypty dołączone do tego programu, aby ustawić język ankiety.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The poll&apos;s language could not be read: %1</source>
        <translation>Nie udało się odczytać języka ankiety: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The site&apos;s language is %1.</source>
        <translation>Język witryny to %1.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The poll was saved, but its language could not be saved: %1</source>
        <translation>Ankieta została zapisana, ale nie udało się zapisać jej języka: %1</translation>
    </message>
</context>
<context>
    <name>TfrmPreview</name>
    <message>
        <location filename="../ui/dialogs/FPreview.ui" line="+14"/>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FPreview.cpp" line="+18"/>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
</context>
<context>
    <name>TfrmRestore</name>
    <message>
        <location filename="../ui/dialogs/FRestore.ui" line="+14"/>
        <source>Restore Backup</source>
        <translation>Przywróć kopię zapasową</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Add the backup&apos;s polls to the polls on the site</source>
        <translation>&amp;Dodaj ankiety z kopii zapasowej do ankiet na witrynie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Replace the polls on the site (they go to Recently Deleted)</source>
        <translation>&amp;Zastąp ankiety na witrynie (trafią do Ostatnio usuniętych)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restore the &amp;counts (votes per answer, voters, votes per day)</source>
        <translation>Przywróć &amp;liczniki (głosy na odpowiedź, głosujący, głosy dziennie)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FRestore.cpp" line="+20"/>
        <source>Take the &amp;counts along (votes per answer, voters, votes per day)</source>
        <translation>Przenieś też &amp;liczniki (głosy na odpowiedź, głosujący, głosy dziennie)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move to Site</source>
        <translation>Przenieś do witryny</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy to Site</source>
        <translation>Kopiuj do witryny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move</source>
        <translation>Przenieś</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup was written without counts.</source>
        <translation>Kopia zapasowa została zapisana bez liczników.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>an unnamed site</source>
        <translation>nienazwanej witryny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This backup of %1 was written on %2 (the site&apos;s time).</source>
        <translation>Kopia zapasowa %1 została zapisana %2 (czas witryny).</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>It holds %n poll(s)</source>
        <translation>
            <numerusform>Zawiera %n ankietę</numerusform>
            <numerusform>Zawiera %n ankiety</numerusform>
            <numerusform>Zawiera %n ankiet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n motyw</numerusform>
            <numerusform>%n motywy</numerusform>
            <numerusform>%n motywów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n vote(s).</source>
        <translation>
            <numerusform>%n głos.</numerusform>
            <numerusform>%n głosy.</numerusform>
            <numerusform>%n głosów.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no counts.</source>
        <translation>bez liczników.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore it into %1?</source>
        <translation>Przywrócić ją do %1?</translation>
    </message>
</context>
<context>
    <name>TfrmResults</name>
    <message>
        <location filename="../ui/dialogs/FResults.ui" line="+14"/>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Loading results</source>
        <translation>Wczytywanie wyników</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;Answers</source>
        <translation>&amp;Odpowiedzi</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Answers with votes and shares</source>
        <translation>Odpowiedzi z głosami i udziałami</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Answer</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+95"/>
        <location line="+40"/>
        <location filename="../ui/dialogs/FResults.cpp" line="+169"/>
        <location filename="../ui/dialogs/FResultsIntegrity.cpp" line="+124"/>
        <source>Votes</source>
        <translation>Głosy</translation>
    </message>
    <message>
        <location line="-130"/>
        <location line="+95"/>
        <source>Share</source>
        <translation>Udział</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Votes per &amp;Day</source>
        <translation>Głosy &amp;dziennie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Votes per &amp;Hour</source>
        <translation>Głosy &amp;godzinowo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Integrity</source>
        <translation>O&amp;chrona</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Busiest &amp;networks (keyed hashes, never addresses):</source>
        <translation>Najaktywniejsze &amp;sieci (skróty z kluczem, nigdy adresy):</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Busiest networks with their votes and shares</source>
        <translation>Najaktywniejsze sieci z ich głosami i udziałami</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../ui/dialogs/FResultsIntegrity.cpp" line="+2"/>
        <source>Suspicious</source>
        <translation>Podejrzane</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Discards &amp;made:</source>
        <translation>Wykonane od&amp;rzucenia:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discards of suspicious votes</source>
        <translation>Odrzucenia podejrzanych głosów</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Made</source>
        <translation>Wykonano</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Discard &amp;Suspicious Votes...</source>
        <translation>Odrzuć &amp;podejrzane głosy...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Undo Discard</source>
        <translation>Cofnij odrzuce&amp;nie</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Refresh</source>
        <translation>Odśw&amp;ież</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Results as &amp;CSV...</source>
        <translation>Zapisz wyniki jako CS&amp;V...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Daily &amp;Votes as CSV...</source>
        <translation>&amp;Zapisz głosy dzienne jako CSV...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Chart as &amp;PNG...</source>
        <translation>Zapisz &amp;wykres jako PNG...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FResults.cpp" line="-99"/>
        <source>Chart of the votes per answer</source>
        <translation>Wykres głosów na odpowiedź</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart of the votes per day</source>
        <translation>Wykres głosów dziennie</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Results: %1</source>
        <translation>Wyniki: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Total votes: %1</source>
        <translation>Głosów łącznie: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voters: %1</source>
        <translation>Głosujących: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not active</source>
        <translation>Nieaktywna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scheduled: voting opens %1%2</source>
        <translation>Zaplanowana: głosowanie rozpocznie się %1%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closed: voting ended %1%2</source>
        <translation>Zakończona: głosowanie zakończyło się %1%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voting closes %1%2</source>
        <translation>Głosowanie kończy się %1%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visitors see the results always</source>
        <translation>Odwiedzający zawsze widzą wyniki</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visitors never see the results</source>
        <translation>Odwiedzający nigdy nie widzą wyników</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visitors see the results after voting</source>
        <translation>Odwiedzający widzą wyniki po oddaniu głosu</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Votes per answer</source>
        <translation>Głosy na odpowiedź</translation>
    </message>
    <message>
        <location line="+32"/>
        <location filename="../ui/dialogs/FResultsIntegrity.cpp" line="+34"/>
        <source>No votes yet</source>
        <translation>Brak głosów</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Votes per day</source>
        <translation>Głosy dziennie</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The results could not be refreshed: %1</source>
        <translation>Nie udało się odświeżyć wyników: %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The file &quot;%1&quot; could not be saved: %2</source>
        <translation>Nie udało się zapisać pliku „%1”: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save Results as CSV</source>
        <translation>Zapisz wyniki jako CSV</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 results.csv</source>
        <translation>%1 wyniki.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Pliki CSV (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Save Daily Votes as CSV</source>
        <translation>Zapisz głosy dzienne jako CSV</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 per day.csv</source>
        <translation>%1 dziennie.csv</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The chart could not be drawn as an image.</source>
        <translation>Nie udało się narysować wykresu jako obrazu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Chart as PNG</source>
        <translation>Zapisz wykres jako PNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 per day.png</source>
        <translation>%1 dziennie.png</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 per hour.png</source>
        <translation>%1 godzinowo.png</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 results.png</source>
        <translation>%1 wyniki.png</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PNG images (*.png);;All files (*)</source>
        <translation>Obrazy PNG (*.png);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FResultsIntegrity.cpp" line="-105"/>
        <source>Chart of the votes per hour</source>
        <translation>Wykres głosów godzinowo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Off</source>
        <translation>Wyłączona</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Always</source>
        <translation>Zawsze</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Adaptive</source>
        <translation>Adaptacyjna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suspicious votes: %1</source>
        <translation>Podejrzane głosy: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discarded votes: %1</source>
        <translation>Odrzucone głosy: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Refused votes: %1</source>
        <translation>Nieprzyjęte głosy: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vote integrity: %1</source>
        <translation>Ochrona głosowania: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Newer poll scripts add vote integrity: votes per hour, the busiest networks, and suspicious votes that you can discard.</source>
        <translation>Nowsze skrypty ankiet dodają ochronę głosowania: głosy godzinowo, najaktywniejsze sieci i podejrzane głosy, które można odrzucić.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vote integrity could not be read: %1</source>
        <translation>Nie udało się odczytać ochrony głosowania: %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refused</source>
        <translation>Nieprzyjęte</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Votes per hour</source>
        <translation>Głosy godzinowo</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undone</source>
        <translation>Cofnięte</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>A discard can be undone only while the poll takes votes.</source>
        <translation>Odrzucenie można cofnąć tylko wtedy, gdy ankieta przyjmuje głosy.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Discard the 1 suspicious vote of this poll? It is taken out of the counts.</source>
        <translation>Odrzucić 1 podejrzany głos tej ankiety? Zostanie wyłączony z liczenia.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Discard the %Ln suspicious votes of this poll? They are taken out of the counts.</source>
        <translation>
            <numerusform>Odrzucić %Ln podejrzany głos tej ankiety? Zostanie wyłączony z liczenia.</numerusform>
            <numerusform>Odrzucić %Ln podejrzane głosy tej ankiety? Zostaną wyłączone z liczenia.</numerusform>
            <numerusform>Odrzucić %Ln podejrzanych głosów tej ankiety? Zostaną wyłączone z liczenia.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Put the 1 vote of the discard made %1 back into the counts?</source>
        <translation>Przywrócić do liczenia głos z odrzucenia wykonanego %1?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Put the %Ln votes of the discard made %1 back into the counts?</source>
        <translation>
            <numerusform>Przywrócić do liczenia %Ln głos z odrzucenia wykonanego %1?</numerusform>
            <numerusform>Przywrócić do liczenia %Ln głosy z odrzucenia wykonanego %1?</numerusform>
            <numerusform>Przywrócić do liczenia %Ln głosów z odrzucenia wykonanego %1?</numerusform>
        </translation>
    </message>
    <message>
        <location line="-27"/>
        <source>You can undo this while the poll takes votes.</source>
        <translation>Możesz to cofnąć, dopóki ankieta przyjmuje głosy.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The suspicious votes could not be discarded: %1</source>
        <translation>Nie udało się odrzucić podejrzanych głosów: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There were no suspicious votes left to discard.</source>
        <translation>Nie zostały już żadne podejrzane głosy do odrzucenia.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The discard could not be undone: %1</source>
        <translation>Nie udało się cofnąć odrzucenia: %1</translation>
    </message>
    <message>
        <source>Wid&amp;er networks (IPv4 /16, IPv6 /32; keyed hashes):</source>
        <translation>Sz&amp;ersze sieci (IPv4 /16, IPv6 /32; skróty z kluczem):</translation>
    </message>
    <message>
        <source>Busiest wider networks with their votes and shares</source>
        <translation>Najaktywniejsze szersze sieci z ich głosami i udziałami</translation>
    </message>
    <message>
        <source>Wider network</source>
        <translation>Szersza sieć</translation>
    </message>
    <message>
        <source>Votes per hour &amp;for each answer (in brackets: of a surge):</source>
        <translation>Głosy na godzinę dla &amp;każdej odpowiedzi (w nawiasach: z nagłego napływu):</translation>
    </message>
    <message>
        <source>Votes per hour for each answer, newest hour first</source>
        <translation>Głosy na godzinę dla każdej odpowiedzi, od najnowszej godziny</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Limited to</source>
        <translation>Ograniczone do</translation>
    </message>
    <message>
        <source>Double-click an answer&apos;s votes to review that hour&apos;s surge for discarding.</source>
        <translation>Kliknij dwukrotnie głosy odpowiedzi, aby przejrzeć nagły napływ z tej godziny do odrzucenia.</translation>
    </message>
    <message>
        <source>Without the site&apos;s voter key lately, so their visitors could not vote: %1. Copy pollkey.php there from another front end&apos;s poll folder.</source>
        <translation>Ostatnio bez klucza głosowania witryny, więc ich odwiedzający nie mogli głosować: %1. Skopiuj tam pollkey.php z folderu ankiet innego serwera frontowego.</translation>
    </message>
    <message>
        <source>Newer poll scripts add the votes per wider network and per hour for each answer, and show what a discard takes before it is made.</source>
        <translation>Nowsze skrypty ankiet dodają głosy na szerszą sieć i na godzinę dla każdej odpowiedzi oraz pokazują, co zabierze odrzucenie, zanim zostanie wykonane.</translation>
    </message>
    <message>
        <source>The spread of the votes could not be read: %1</source>
        <translation>Nie udało się odczytać rozkładu głosów: %1</translation>
    </message>
    <message>
        <source>Networks with votes: %1</source>
        <translation>Sieci z głosami: %1</translation>
    </message>
    <message>
        <source>Wider networks: %1</source>
        <translation>Szersze sieci: %1</translation>
    </message>
    <message>
        <source>Votes of a poll-wide surge still counted: %1</source>
        <translation>Wciąż liczone głosy nagłego napływu w całej ankiecie: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active, its votes erased</source>
        <translation>Aktywne, jego głosy usunięte</translation>
    </message>
    <message>
        <source>Suspicious votes</source>
        <translation>Podejrzane głosy</translation>
    </message>
    <message>
        <source>networks %1</source>
        <translation>sieci %1</translation>
    </message>
    <message>
        <source>answer %1</source>
        <translation>odpowiedź %1</translation>
    </message>
    <message>
        <source>answers %1</source>
        <translation>odpowiedzi %1</translation>
    </message>
    <message>
        <source>hours %1 to %2</source>
        <translation>godziny od %1 do %2</translation>
    </message>
    <message>
        <source>first</source>
        <translation>pierwsza</translation>
    </message>
    <message>
        <source>last</source>
        <translation>ostatnia</translation>
    </message>
    <message>
        <source>The votes of this discard were erased with the poll&apos;s voter records after the retention period.</source>
        <translation>Głosy tego odrzucenia zostały usunięte wraz z zapisami głosujących po okresie przechowywania.</translation>
    </message>
    <message>
        <source>What a discard would take could not be read: %1</source>
        <translation>Nie udało się odczytać, co zabrałoby odrzucenie: %1</translation>
    </message>
    <message>
        <source>There were no votes left to discard.</source>
        <translation>Nie zostały żadne głosy do odrzucenia.</translation>
    </message>
    <message>
        <source>Newer poll scripts show what a discard takes before it is made.</source>
        <translation>Nowsze skrypty ankiet pokazują, co zabierze odrzucenie, zanim zostanie wykonane.</translation>
    </message>
</context>
<context>
    <name>TfrmSchedule</name>
    <message>
        <location filename="../ui/dialogs/FSchedule.ui" line="+14"/>
        <source>Schedule and Results</source>
        <translation>Harmonogram i wyniki</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Voting &amp;opens:</source>
        <translation>&amp;Początek głosowania:</translation>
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
        <translation>Data i godzina rozpoczęcia</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Voting &amp;closes:</source>
        <translation>&amp;Koniec głosowania:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Closing date and time</source>
        <translation>Data i godzina zakończenia</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Visitors see the &amp;results:</source>
        <translation>Odwiedzający widzą &amp;wyniki:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>After voting</source>
        <translation>Po oddaniu głosu</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+37"/>
        <source>Always</source>
        <translation>Zawsze</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Never (only in the program)</source>
        <translation>Nigdy (tylko w programie)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vote &amp;integrity:</source>
        <translation>&amp;Ochrona głosowania:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vote integrity</source>
        <translation>Ochrona głosowania</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Off</source>
        <translation>Wyłączona</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adaptive</source>
        <translation>Adaptacyjna</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Adaptive makes fast-voting networks work first; Always, every voter.</source>
        <translation>Adaptacyjna każe najpierw pracować sieciom, które szybko głosują; Zawsze – każdemu głosującemu.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FSchedule.cpp" line="+57"/>
        <source>Times are in the site&apos;s time zone.</source>
        <translation>Czas podany jest w strefie czasowej witryny.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Times are in the site&apos;s time zone (%1).</source>
        <translation>Czas podany jest w strefie czasowej witryny (%1).</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Open while active</source>
        <translation>Otwarta, dopóki aktywna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens %1</source>
        <translation>Otwarcie %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes %1</source>
        <translation>Zamknięcie %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open %1 to %2</source>
        <translation>Otwarta od %1 do %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results always shown</source>
        <translation>wyniki zawsze widoczne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results never shown</source>
        <translation>wyniki ukryte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results after voting</source>
        <translation>wyniki po oddaniu głosu</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Voting must close after it opens.</source>
        <translation>Głosowanie musi się zakończyć po jego rozpoczęciu.</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <location filename="../ui/dialogs/FSettings.ui" line="+14"/>
        <location filename="../ui/dialogs/FSettings.cpp" line="+329"/>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Site URL:</source>
        <translation>Adres &amp;witryny:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>MYSQL &amp;Host:</source>
        <translation>Se&amp;rwer MySQL:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Polls &amp;Database:</source>
        <translation>Baza &amp;danych ankiet:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Database &amp;User:</source>
        <translation>&amp;Użytkownik bazy:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>User &amp;Password:</source>
        <translation>&amp;Hasło użytkownika:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FSettings.cpp" line="-176"/>
        <source>stored password unreadable: type it again</source>
        <translation>nie można odczytać zapisanego hasła: wpisz je ponownie</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>This Site URL starts with http://: anyone on the network path can read every request, including a code made from the database password, and try passwords against it offline. Use https:// if the site has it (Test Connection checks).</source>
        <translation>Ten adres witryny zaczyna się od http://: każdy na trasie sieciowej może odczytać każde żądanie, w tym kod utworzony z hasła bazy danych, i odgadywać na jego podstawie hasła offline. Użyj https://, jeśli witryna to obsługuje (sprawdza to „Testuj połączenie”).</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Test Connection</source>
        <translation>&amp;Testuj połączenie</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>&amp;Language:</source>
        <translation>&amp;Język:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System default</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The stored database password could not be read on this computer. Type it again in User Password.</source>
        <translation>Nie udało się odczytać na tym komputerze zapisanego hasła bazy danych. Wpisz je ponownie w polu Hasło użytkownika.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Quorvex shows its texts in the chosen language when it is next started.</source>
        <translation>Quorvex pokaże teksty w wybranym języku po następnym uruchomieniu.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The same site answers on https://, where nobody on the way can read the requests. Use %1 as the Site URL?</source>
        <translation>Ta sama witryna odpowiada pod https://, gdzie nikt po drodze nie może odczytać żądań. Użyć %1 jako adresu witryny?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Sit&amp;e:</source>
        <translation>Witr&amp;yna:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Site</source>
        <translation>Witryna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The site whose values are shown. Choosing another one keeps what you typed for this one.</source>
        <translation>Witryna, której dane są wyświetlane. Wybranie innej zachowuje to, co wpisano dla tej.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ne&amp;w...</source>
        <translation>&amp;Nowa...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds a site and shows its values, empty, to fill in</source>
        <translation>Dodaje witrynę i pokazuje jej puste dane do wypełnienia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;name...</source>
        <translation>Zmień n&amp;azwę...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Renames the site shown</source>
        <translation>Zmienia nazwę wyświetlanej witryny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remo&amp;ve</source>
        <translation>U&amp;suń</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removes the site shown from this program; its polls stay on the site</source>
        <translation>Usuwa wyświetlaną witrynę z tego programu; jej ankiety zostają na witrynie</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Settings - %1</source>
        <translation>Ustawienia - %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>New Site</source>
        <translation>Nowa witryna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name of the new site:</source>
        <translation>Nazwa nowej witryny:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Rename Site</source>
        <translation>Zmień nazwę witryny</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New name of %1:</source>
        <translation>Nowa nazwa witryny %1:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Remove %1 from this program? Its values and stored password are deleted from this computer; its polls stay on the site.</source>
        <translation>Usunąć %1 z tego programu? Jej dane i zapisane hasło zostaną usunięte z tego komputera; jej ankiety pozostaną na witrynie.</translation>
    </message>
</context>
<context>
    <name>TfrmTheme</name>
    <message>
        <location filename="../ui/dialogs/FTheme.ui" line="+14"/>
        <source>Edit Theme</source>
        <translation>Edytuj motyw</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Theme Title:</source>
        <translation>Tytuł motywu:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Poll Border Width:</source>
        <translation>Szerokość obramowania:</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+81"/>
        <location line="+91"/>
        <source>Background Color:</source>
        <translation>Kolor tła:</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>Poll Border Color:</source>
        <translation>Kolor obramowania:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Result Bars Color:</source>
        <translation>Kolor pasków wyników:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Button Text:</source>
        <translation>Tekst przycisku:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Header Settings</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+91"/>
        <location line="+78"/>
        <location line="+78"/>
        <source>Fore Color:</source>
        <translation>Kolor tekstu:</translation>
    </message>
    <message>
        <location line="-234"/>
        <location line="+91"/>
        <location line="+78"/>
        <location line="+78"/>
        <source>Font Name:</source>
        <translation>Czcionka:</translation>
    </message>
    <message>
        <location line="-234"/>
        <location line="+91"/>
        <location line="+78"/>
        <location line="+78"/>
        <source>Font Size:</source>
        <translation>Rozmiar czcionki:</translation>
    </message>
    <message>
        <location line="-222"/>
        <source>Footer Settings</source>
        <translation>Stopka</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Question Settings</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Answers Settings</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>&amp;Save Changes</source>
        <translation>&amp;Zapisz zmiany</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save as &amp;New</source>
        <translation>Zapisz jako &amp;nowy</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FTheme.cpp" line="+20"/>
        <source>There is a trouble editing this theme, please check your settings and your internet connection.</source>
        <translation>Wystąpił problem z edycją tego motywu. Sprawdź ustawienia i połączenie z internetem.</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>theme title</source>
        <translation>tytuł motywu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>button text</source>
        <translation>tekst przycisku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header font</source>
        <translation>czcionka nagłówka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer font</source>
        <translation>czcionka stopki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question font</source>
        <translation>czcionka pytania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answers font</source>
        <translation>czcionka odpowiedzi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>theme id</source>
        <translation>identyfikator motywu</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>This theme don&apos;t exists. Please close the edit windows and try again.</source>
        <translation>Ten motyw nie istnieje. Zamknij okna edycji i spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The theme was saved, but the list of themes could not be reloaded. Close the poll editor and open it again to use the new theme.</source>
        <translation>Motyw zapisano, ale nie udało się ponownie wczytać listy motywów. Zamknij edytor ankiety i otwórz go ponownie, aby użyć nowego motywu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This theme already exists. Please enter other theme title.</source>
        <translation>Ten motyw już istnieje. Podaj inny tytuł motywu.</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FThemeContrast.cpp" line="+18"/>
        <source>Contrast warning</source>
        <translation>Ostrzeżenie o kontraście</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>header text on the header</source>
        <translation>tekst nagłówka na nagłówku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer text on the footer</source>
        <translation>tekst stopki na stopce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question on the poll background</source>
        <translation>pytanie na tle ankiety</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answers on the poll background</source>
        <translation>odpowiedzi na tle ankiety</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 (%2:1)</source>
        <translation>%1 (%2:1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hard to read for some visitors: %1. Text needs a contrast of at least 4.5:1 (WCAG AA).</source>
        <translation>Trudne do odczytania dla części odwiedzających: %1. Tekst wymaga kontrastu co najmniej 4,5:1 (WCAG AA).</translation>
    </message>
</context>
<context>
    <name>TfrmTrash</name>
    <message>
        <location filename="../ui/dialogs/FTrash.ui" line="+14"/>
        <source>Recently Deleted</source>
        <translation>Ostatnio usunięte</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Recently deleted polls</source>
        <translation>Ostatnio usunięte ankiety</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Poll Title</source>
        <translation>Tytuł ankiety</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deleted</source>
        <translation>Usunięto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deleted for Good</source>
        <translation>Usunięcie na stałe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answers</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Voters</source>
        <translation>Głosujący</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Keep deleted polls for</source>
        <translation>&amp;Przechowuj usunięte ankiety przez</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Set Period</source>
        <translation>&amp;Ustaw okres</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Restore</source>
        <translation>P&amp;rzywróć</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Delete Now</source>
        <translation>Usuń &amp;teraz</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete &amp;All Now</source>
        <translation>Usuń &amp;wszystkie teraz</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/dialogs/FTrash.cpp" line="+20"/>
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The list of recently deleted polls could not be loaded.</source>
        <translation>Nie udało się wczytać listy ostatnio usuniętych ankiet.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No deleted polls are kept on this site.</source>
        <translation>Ta witryna nie przechowuje żadnych usuniętych ankiet.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The site keeps %n deleted poll(s). Select polls to restore them or to delete them for good.</source>
        <translation>
            <numerusform>Witryna przechowuje %n usuniętą ankietę. Zaznacz ankiety, aby je przywrócić lub usunąć na stałe.</numerusform>
            <numerusform>Witryna przechowuje %n usunięte ankiety. Zaznacz ankiety, aby je przywrócić lub usunąć na stałe.</numerusform>
            <numerusform>Witryna przechowuje %n usuniętych ankiet. Zaznacz ankiety, aby je przywrócić lub usunąć na stałe.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Site time: %1 (%2)</source>
        <translation>Czas witryny: %1 (%2)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The selected polls could not be restored.</source>
        <translation>Nie udało się przywrócić zaznaczonych ankiet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is now %2</source>
        <translation>%1 to teraz %2</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n poll(s) restored.</source>
        <translation>
            <numerusform>Przywrócono %n ankietę.</numerusform>
            <numerusform>Przywrócono %n ankiety.</numerusform>
            <numerusform>Przywrócono %n ankiet.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Poll ids that changed (update the pages that show them): %1.</source>
        <translation>Zmienione identyfikatory ankiet (zaktualizuj strony, które je wyświetlają): %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>Delete the %n selected poll(s) for good, with their answers and counts? This cannot be undone.</source>
        <translation>
            <numerusform>Usunąć na stałe %n zaznaczoną ankietę wraz z odpowiedziami i licznikami? Tego nie można cofnąć.</numerusform>
            <numerusform>Usunąć na stałe %n zaznaczone ankiety wraz z odpowiedziami i licznikami? Tego nie można cofnąć.</numerusform>
            <numerusform>Usunąć na stałe %n zaznaczonych ankiet wraz z odpowiedziami i licznikami? Tego nie można cofnąć.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete every recently deleted poll for good, with their answers and counts? This cannot be undone.</source>
        <translation>Usunąć na stałe wszystkie ostatnio usunięte ankiety wraz z odpowiedziami i licznikami? Tego nie można cofnąć.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The polls could not be deleted for good.</source>
        <translation>Nie udało się usunąć ankiet na stałe.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The period could not be set.</source>
        <translation>Nie udało się ustawić okresu.</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <location filename="../publisher/UpdateManifest.cpp" line="+45"/>
        <source>A file line of the manifest is malformed.</source>
        <translation>Wiersz pliku w manifeście jest nieprawidłowy.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A file line of the manifest has an unknown flag.</source>
        <translation>Wiersz pliku w manifeście ma nieznany znacznik.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A file line of the manifest has a bad size.</source>
        <translation>Wiersz pliku w manifeście ma błędny rozmiar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A file line of the manifest has a bad SHA-256.</source>
        <translation>Wiersz pliku w manifeście ma błędną sumę SHA-256.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A path in the manifest is not valid UTF-8.</source>
        <translation>Ścieżka w manifeście nie jest prawidłowym UTF-8.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The manifest names an empty or overlong path.</source>
        <translation>Manifest zawiera pustą lub zbyt długą ścieżkę.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The path &quot;%1&quot; holds a character that paths may not hold.</source>
        <translation>Ścieżka „%1” zawiera znak niedozwolony w ścieżkach.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The path &quot;%1&quot; is not a plain relative path.</source>
        <translation>Ścieżka „%1” nie jest zwykłą ścieżką względną.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The path &quot;%1&quot; holds a name that Windows reads as another file or a device.</source>
        <translation>Ścieżka „%1” zawiera nazwę, którą Windows odczytuje jako inny plik lub urządzenie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The path &quot;%1&quot; is reserved for the updater&apos;s work.</source>
        <translation>Ścieżka „%1” jest zarezerwowana dla pracy programu aktualizującego.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+7"/>
        <source>The manifest is malformed.</source>
        <translation>Manifest jest nieprawidłowy.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The manifest&apos;s program name is not valid UTF-8.</source>
        <translation>Nazwa programu w manifeście nie jest prawidłowym UTF-8.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The manifest&apos;s version is not a number.</source>
        <translation>Wersja w manifeście nie jest liczbą.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The manifest&apos;s issue date is malformed.</source>
        <translation>Data wydania w manifeście jest nieprawidłowa.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The manifest names &quot;%1&quot; twice.</source>
        <translation>Manifest wymienia „%1” dwukrotnie.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The manifest names &quot;%1&quot; both as a file and as a folder.</source>
        <translation>Manifest wymienia „%1” zarówno jako plik, jak i jako folder.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../publisher/UpdaterRun.cpp" line="+38"/>
        <source>This updater was built without the maker&apos;s update key, so it cannot check any update.</source>
        <translation>Ten program aktualizujący zbudowano bez klucza aktualizacji producenta, więc nie może sprawdzić żadnej aktualizacji.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update manifest could not be downloaded: %1</source>
        <translation>Nie udało się pobrać manifestu aktualizacji: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The manifest&apos;s signature could not be downloaded: %1</source>
        <translation>Nie udało się pobrać podpisu manifestu: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The update manifest is not signed by the maker. Nothing was changed.</source>
        <translation>Manifest aktualizacji nie jest podpisany przez producenta. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update is for another program (%1).</source>
        <translation>Aktualizacja dotyczy innego programu (%1).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 was not found, so it was not started again.</source>
        <translation>Nie znaleziono %1, więc nie uruchomiono go ponownie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be started again: %2</source>
        <translation>Nie udało się ponownie uruchomić %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Started %1 again.</source>
        <translation>Ponownie uruchomiono %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Waiting for the program to close.</source>
        <translation>Oczekiwanie na zamknięcie programu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The program did not close. Nothing was changed.</source>
        <translation>Program się nie zamknął. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another copy of the program is still running from this folder. Close it, then update again. Nothing was changed.</source>
        <translation>Inna kopia programu nadal działa z tego folderu. Zamknij ją, a potem ponów aktualizację. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Version %1 is already installed; the update folder holds %2.</source>
        <translation>Wersja %1 jest już zainstalowana; folder aktualizacji zawiera %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update folder&apos;s release (issued %1) is older than the installed one (issued %2). Nothing was changed.</source>
        <translation>Wydanie w folderze aktualizacji (z %1) jest starsze niż zainstalowane (z %2). Niczego nie zmieniono.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Downloading version %1 (%n file(s)).</source>
        <translation>
            <numerusform>Pobieranie wersji %1 (%n plik).</numerusform>
            <numerusform>Pobieranie wersji %1 (%n pliki).</numerusform>
            <numerusform>Pobieranie wersji %1 (%n plików).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was changed.</source>
        <translation>Niczego nie zmieniono.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version %1 is installed.</source>
        <translation>Zainstalowano wersję %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The previous version was restored.</source>
        <translation>Przywrócono poprzednią wersję.</translation>
    </message>
</context>
<context>
    <name>WebViews</name>
    <message>
        <location filename="../ui/widgets/WebViews.cpp" line="+49"/>
        <source>%1 was not found beside the program.</source>
        <translation>Nie znaleziono %1 obok programu.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The embedded browser is not available: %1</source>
        <translation>Wbudowana przeglądarka jest niedostępna: %1</translation>
    </message>
</context>
<context>
    <name>CodeSheet</name>
    <message>
        <source>The link of code %1 is too long for a QR code.</source>
        <translation>Link kodu %1 jest za długi na kod QR.</translation>
    </message>
    <message>
        <source>Voting codes: %1</source>
        <translation>Kody do głosowania: %1</translation>
    </message>
    <message>
        <source>The PDF could not be started.</source>
        <translation>Nie udało się rozpocząć pliku PDF.</translation>
    </message>
</context>
<context>
    <name>TFramingClient</name>
    <message>
        <source>Newer poll scripts keep the list of sites that may show your polls in a frame. Upload the scripts that came with this program to choose them here.</source>
        <translation>Nowsze skrypty ankiet prowadzą listę witryn, które mogą pokazywać Twoje ankiety w ramce. Wgraj skrypty dołączone do tego programu, aby wybrać je tutaj.</translation>
    </message>
    <message>
        <source>The scripts refused the list: each line must be a site address such as https://www.example.com, and the whole list must stay under 2,000 characters.</source>
        <translation>Skrypty odrzuciły listę: każdy wiersz musi być adresem witryny, takim jak https://www.example.com, a cała lista musi mieć mniej niż 2000 znaków.</translation>
    </message>
    <message>
        <source>The server refused the value of &quot;%1&quot;.</source>
        <translation>Serwer odrzucił wartość &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be read.</source>
        <translation>Nie udało się odczytać odpowiedzi serwera.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a framing choice.</source>
        <translation>&quot;%1&quot; nie jest wyborem dotyczącym ramek.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a site address such as https://www.example.com.</source>
        <translation>&quot;%1&quot; nie jest adresem witryny, takim jak https://www.example.com.</translation>
    </message>
</context>
<context>
    <name>TfrmDiscardPreview</name>
    <message>
        <source>Discard Votes</source>
        <translation>Odrzuć głosy</translation>
    </message>
    <message>
        <source>Reasons</source>
        <translation>Powody</translation>
    </message>
    <message>
        <source>Sent &amp;without the poll&apos;s form</source>
        <translation>Wysłane &amp;bez formularza ankiety</translation>
    </message>
    <message>
        <source>F&amp;orged or reused challenge</source>
        <translation>&amp;Sfałszowane lub ponownie użyte zadanie</translation>
    </message>
    <message>
        <source>Answered &amp;faster than people read</source>
        <translation>Odpowiedź szybsza, niż ludzie &amp;czytają</translation>
    </message>
    <message>
        <source>&amp;Burst beyond a network&apos;s pace</source>
        <translation>Seria ponad &amp;tempo sieci</translation>
    </message>
    <message>
        <source>Ballots of a poll-wide s&amp;urge</source>
        <translation>Głosy nagłego &amp;napływu w całej ankiecie</translation>
    </message>
    <message>
        <source>&amp;Networks (none ticked: all):</source>
        <translation>S&amp;ieci (nic nie zaznaczono: wszystkie):</translation>
    </message>
    <message>
        <source>Networks to limit the discard to</source>
        <translation>Sieci, do których ograniczyć odrzucenie</translation>
    </message>
    <message>
        <source>&amp;Answers (none ticked: all):</source>
        <translation>Odpo&amp;wiedzi (nic nie zaznaczono: wszystkie):</translation>
    </message>
    <message>
        <source>Answers to limit the discard to</source>
        <translation>Odpowiedzi, do których ograniczyć odrzucenie</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation>&amp;Od:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Do:</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Podgląd</translation>
    </message>
    <message>
        <source>What the discard takes out</source>
        <translation>Co zabierze odrzucenie</translation>
    </message>
    <message>
        <source>Taken out</source>
        <translation>Zabrane</translation>
    </message>
    <message>
        <source>Votes</source>
        <translation>Głosy</translation>
    </message>
    <message>
        <source>&amp;Discard Votes...</source>
        <translation>Od&amp;rzuć głosy...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Choose which kept votes to take out of the counts. The preview shows what the discard takes, by reason, by network and for each answer; nothing changes until you confirm.</source>
        <translation>Wybierz, które przechowywane głosy zabrać z liczników. Podgląd pokazuje, co zabierze odrzucenie, według powodu, sieci i dla każdej odpowiedzi; nic się nie zmieni, dopóki nie potwierdzisz.</translation>
    </message>
    <message>
        <source>Every ballot that came in while the whole poll took votes faster than people do, people&apos;s votes among them. Discard these only when the surge was a cheat.</source>
        <translation>Każdy głos, który napłynął, gdy cała ankieta przyjmowała głosy szybciej, niż głosują ludzie, w tym głosy ludzi. Odrzucaj je tylko wtedy, gdy nagły napływ był oszustwem.</translation>
    </message>
    <message>
        <source>Any hour</source>
        <translation>Dowolna godzina</translation>
    </message>
    <message>
        <source>Sent without the poll&apos;s form</source>
        <translation>Wysłane bez formularza ankiety</translation>
    </message>
    <message>
        <source>Forged or reused challenge</source>
        <translation>Sfałszowane lub ponownie użyte zadanie</translation>
    </message>
    <message>
        <source>Answered faster than people read</source>
        <translation>Odpowiedź szybsza, niż ludzie czytają</translation>
    </message>
    <message>
        <source>Burst beyond a network&apos;s pace</source>
        <translation>Seria ponad tempo sieci</translation>
    </message>
    <message>
        <source>Ballots of a poll-wide surge</source>
        <translation>Głosy nagłego napływu w całej ankiecie</translation>
    </message>
    <message>
        <source>%1 (wider): %2</source>
        <translation>%1 (szersza): %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 w %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Tick at least one reason.</source>
        <translation>Zaznacz co najmniej jeden powód.</translation>
    </message>
    <message>
        <source>The last hour comes before the first.</source>
        <translation>Ostatnia godzina jest wcześniejsza niż pierwsza.</translation>
    </message>
    <message>
        <source>The preview could not be read: %1</source>
        <translation>Nie udało się odczytać podglądu: %1</translation>
    </message>
    <message>
        <source>No counted votes match these choices.</source>
        <translation>Żadne policzone głosy nie pasują do tych wyborów.</translation>
    </message>
    <message>
        <source>The discard takes out 1 vote.</source>
        <translation>Odrzucenie zabierze 1 głos.</translation>
    </message>
    <message numerus="yes">
        <source>The discard takes out %Ln votes.</source>
        <translation>
            <numerusform>Odrzucenie zabierze %Ln głos.</numerusform>
            <numerusform>Odrzucenie zabierze %Ln głosy.</numerusform>
            <numerusform>Odrzucenie zabierze %Ln głosów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Networks: %1</source>
        <translation>Sieci: %1</translation>
    </message>
    <message>
        <source>Wider networks: %1</source>
        <translation>Szersze sieci: %1</translation>
    </message>
    <message>
        <source>Hours: %1 to %2</source>
        <translation>Godziny: od %1 do %2</translation>
    </message>
    <message>
        <source>A surge&apos;s ballots include people who voted during it.</source>
        <translation>Głosy nagłego napływu obejmują ludzi, którzy głosowali w jego trakcie.</translation>
    </message>
    <message>
        <source>By reason</source>
        <translation>Według powodu</translation>
    </message>
    <message>
        <source>By network (keyed hashes, never addresses)</source>
        <translation>Według sieci (skróty z kluczem, nigdy adresy)</translation>
    </message>
    <message>
        <source>Other networks: %1</source>
        <translation>Inne sieci: %1</translation>
    </message>
    <message>
        <source>By wider network</source>
        <translation>Według szerszej sieci</translation>
    </message>
    <message>
        <source>For each answer</source>
        <translation>Dla każdej odpowiedzi</translation>
    </message>
    <message>
        <source>The choices changed: press Preview to see what they take out.</source>
        <translation>Wybory się zmieniły: kliknij Podgląd, aby zobaczyć, co zabiorą.</translation>
    </message>
    <message>
        <source>Discard the 1 vote this preview shows? It is taken out of the counts.</source>
        <translation>Odrzucić 1 głos pokazany w tym podglądzie? Zostanie zabrany z liczników.</translation>
    </message>
    <message numerus="yes">
        <source>Discard the %Ln votes this preview shows? They are taken out of the counts.</source>
        <translation>
            <numerusform>Odrzucić %Ln głos pokazany w tym podglądzie? Zostanie zabrany z liczników.</numerusform>
            <numerusform>Odrzucić %Ln głosy pokazane w tym podglądzie? Zostaną zabrane z liczników.</numerusform>
            <numerusform>Odrzucić %Ln głosów pokazanych w tym podglądzie? Zostaną zabrane z liczników.</numerusform>
        </translation>
    </message>
    <message>
        <source>You can undo this while the poll takes votes.</source>
        <translation>Możesz to cofnąć, dopóki ankieta przyjmuje głosy.</translation>
    </message>
    <message>
        <source>The votes could not be discarded: %1</source>
        <translation>Nie udało się odrzucić głosów: %1</translation>
    </message>
</context>
<context>
    <name>TfrmFraming</name>
    <message>
        <source>Sites That May Show the Polls</source>
        <translation>Witryny, które mogą pokazywać ankiety</translation>
    </message>
    <message>
        <source>Other sites show a poll by putting it in a frame on their pages. A page that frames a poll could also hide it under its own buttons and turn its visitors&apos; clicks into votes, so choose which sites may do so.</source>
        <translation>Inne witryny pokazują ankietę, umieszczając ją w ramce na swoich stronach. Strona, która osadza ankietę w ramce, mogłaby też ukryć ją pod własnymi przyciskami i zamieniać kliknięcia odwiedzających w głosy, więc wybierz, które witryny mogą to robić.</translation>
    </message>
    <message>
        <source>&amp;Only this site and the sites listed below</source>
        <translation>&amp;Tylko ta witryna i witryny wymienione poniżej</translation>
    </message>
    <message>
        <source>&amp;Any site</source>
        <translation>&amp;Dowolna witryna</translation>
    </message>
    <message>
        <source>&amp;Sites, one address per line (https://www.example.com; https://*.example.com for all its subdomains):</source>
        <translation>&amp;Witryny, jeden adres w wierszu (https://www.example.com; https://*.example.com dla wszystkich jej subdomen):</translation>
    </message>
    <message>
        <source>Sites that may show the polls</source>
        <translation>Witryny, które mogą pokazywać ankiety</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Your site ran before this choice existed, so any site may still show its polls in a frame, as before. Sites set up with the newer scripts allow only their own pages and the sites their owner lists. Choose below: nothing changes until you press Ok.</source>
        <translation>Twoja witryna działała, zanim pojawił się ten wybór, więc dowolna witryna nadal może pokazywać jej ankiety w ramce, jak dotąd. Witryny skonfigurowane z nowszymi skryptami pozwalają tylko na własne strony i witryny wymienione przez właściciela. Wybierz poniżej: nic się nie zmieni, dopóki nie klikniesz OK.</translation>
    </message>
    <message>
        <source>Until then the list is kept in polloptions.php beside the poll scripts. Add this line to it, or add the addresses to the list that is there:</source>
        <translation>Do tego czasu lista jest w pliku polloptions.php obok skryptów ankiet. Dodaj do niego ten wiersz albo dopisz adresy do listy, która tam jest:</translation>
    </message>
    <message>
        <source>Put the addresses of your sites in place of the example. Without the line any site may show the polls in a frame.</source>
        <translation>Wstaw adresy swoich witryn w miejsce przykładu. Bez tego wiersza dowolna witryna może pokazywać ankiety w ramce.</translation>
    </message>
    <message>
        <source>polloptions.php beside the scripts lets these sites show the polls too ($frame_ancestors; change them there): %1. While it lists any, only this site, those sites and the sites above may show the polls.</source>
        <translation>polloptions.php obok skryptów pozwala także tym witrynom pokazywać ankiety ($frame_ancestors; zmień je tam): %1. Dopóki jakieś wymienia, ankiety mogą pokazywać tylko ta witryna, tamte witryny i witryny powyżej.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a site address. Write each site as https://www.example.com, or https://*.example.com for all its subdomains.</source>
        <translation>&quot;%1&quot; nie jest adresem witryny. Zapisz każdą witrynę jako https://www.example.com albo https://*.example.com dla wszystkich jej subdomen.</translation>
    </message>
    <message>
        <source>The sites that may show the polls could not be saved: %1</source>
        <translation>Nie udało się zapisać witryn, które mogą pokazywać ankiety: %1</translation>
    </message>
</context>
<context>
    <name>TfrmVotingCodes</name>
    <message>
        <source>Voting Codes</source>
        <translation>Kody do głosowania</translation>
    </message>
    <message>
        <source>&amp;Codes to make:</source>
        <translation>&amp;Kody do utworzenia:</translation>
    </message>
    <message>
        <source>&amp;Make Codes</source>
        <translation>&amp;Utwórz kody</translation>
    </message>
    <message>
        <source>Codes made now. The site keeps only a fingerprint of each, so they are shown only this once: export or print them before closing.</source>
        <translation>Kody utworzone teraz. Witryna zachowuje tylko odcisk każdego z nich, więc są pokazywane tylko ten jeden raz: wyeksportuj je lub wydrukuj przed zamknięciem.</translation>
    </message>
    <message>
        <source>Codes made now</source>
        <translation>Kody utworzone teraz</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Eksportuj CSV...</translation>
    </message>
    <message>
        <source>&amp;Print Sheet to PDF...</source>
        <translation>&amp;Drukuj arkusz do PDF...</translation>
    </message>
    <message>
        <source>Re&amp;voke a code:</source>
        <translation>Unie&amp;ważnij kod:</translation>
    </message>
    <message>
        <source>7K3M-Q9TD-X2HB</source>
        <translation>7K3M-Q9TD-X2HB</translation>
    </message>
    <message>
        <source>&amp;Revoke</source>
        <translation>Unieważ&amp;nij</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Poll: %1</source>
        <translation>Ankieta: %1</translation>
    </message>
    <message>
        <source>This poll is open: anyone can vote in it. From its first code on, it takes votes only with a code, each once.</source>
        <translation>Ta ankieta jest otwarta: każdy może w niej głosować. Od pierwszego kodu przyjmuje głosy tylko z kodem, każdym raz.</translation>
    </message>
    <message>
        <source>This poll takes votes only with a code. Codes made: %1, used: %2, revoked: %3. Which code voted, and how, is not recorded.</source>
        <translation>Ta ankieta przyjmuje głosy tylko z kodem. Utworzone kody: %1, użyte: %2, unieważnione: %3. Który kod głosował i jak, nie jest zapisywane.</translation>
    </message>
    <message numerus="yes">
        <source>From its first code on, the poll &quot;%1&quot; takes votes only with a code, each once. Make %n code(s)?</source>
        <translation>
            <numerusform>Od pierwszego kodu ankieta &quot;%1&quot; przyjmuje głosy tylko z kodem, każdym raz. Utworzyć %n kod?</numerusform>
            <numerusform>Od pierwszego kodu ankieta &quot;%1&quot; przyjmuje głosy tylko z kodem, każdym raz. Utworzyć %n kody?</numerusform>
            <numerusform>Od pierwszego kodu ankieta &quot;%1&quot; przyjmuje głosy tylko z kodem, każdym raz. Utworzyć %n kodów?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new code(s). Export or print them now: the site cannot show them again.</source>
        <translation>
            <numerusform>%n nowy kod. Wyeksportuj go lub wydrukuj teraz: witryna nie może pokazać go ponownie.</numerusform>
            <numerusform>%n nowe kody. Wyeksportuj je lub wydrukuj teraz: witryna nie może pokazać ich ponownie.</numerusform>
            <numerusform>%n nowych kodów. Wyeksportuj je lub wydrukuj teraz: witryna nie może pokazać ich ponownie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Voting Codes</source>
        <translation>Eksportuj kody do głosowania</translation>
    </message>
    <message>
        <source>voting codes %1.csv</source>
        <translation>kody do głosowania %1.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Pliki CSV (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be saved: %2</source>
        <translation>Nie udało się zapisać pliku &quot;%1&quot;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n code(s) with their personal links saved to %1.</source>
        <translation>
            <numerusform>Zapisano %n kod z osobistym linkiem w %1.</numerusform>
            <numerusform>Zapisano %n kody z osobistymi linkami w %1.</numerusform>
            <numerusform>Zapisano %n kodów z osobistymi linkami w %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print Voting Codes</source>
        <translation>Drukuj kody do głosowania</translation>
    </message>
    <message>
        <source>voting codes %1.pdf</source>
        <translation>kody do głosowania %1.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Pliki PDF (*.pdf);;Wszystkie pliki (*)</translation>
    </message>
    <message numerus="yes">
        <source>The sheet of %n code(s) is in %1, ready to print and cut apart.</source>
        <translation>
            <numerusform>Arkusz z %n kodem jest w %1, gotowy do druku i pocięcia.</numerusform>
            <numerusform>Arkusz z %n kodami jest w %1, gotowy do druku i pocięcia.</numerusform>
            <numerusform>Arkusz z %n kodami jest w %1, gotowy do druku i pocięcia.</numerusform>
        </translation>
    </message>
    <message>
        <source>Revoke the code %1? It can no longer vote; a vote it cast stays.</source>
        <translation>Unieważnić kod %1? Nie będzie mógł już głosować; oddany nim głos zostaje.</translation>
    </message>
    <message>
        <source>The code %1 is revoked.</source>
        <translation>Kod %1 został unieważniony.</translation>
    </message>
    <message>
        <source>The codes made now are not saved, and the site cannot show them again. Close anyway?</source>
        <translation>Kody utworzone teraz nie są zapisane, a witryna nie może pokazać ich ponownie. Zamknąć mimo to?</translation>
    </message>
</context>
<context>
    <name>TfrmWpImport</name>
    <message>
        <source>Import from WP-Polls</source>
        <translation>Import z WP-Polls</translation>
    </message>
    <message>
        <source>Brings WP-Polls&apos; polls with their votes and voters into this site. The site&apos;s scripts read WordPress&apos;s tables in a database on their own server: leave Database empty when WordPress shares the scripts&apos; database. Preview writes nothing; importing again adds no poll and changes no count.</source>
        <translation>Przenosi ankiety WP-Polls z ich głosami i głosującymi na tę witrynę. Skrypty witryny czytają tabele WordPressa w bazie danych na własnym serwerze: zostaw pole Baza danych puste, gdy WordPress korzysta z bazy danych skryptów. Podgląd niczego nie zapisuje; ponowny import nie dodaje ankiet i nie zmienia liczników.</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Baza danych:</translation>
    </message>
    <message>
        <source>Database that holds WordPress&apos;s tables</source>
        <translation>Baza danych z tabelami WordPressa</translation>
    </message>
    <message>
        <source>The scripts&apos; own database</source>
        <translation>Własna baza danych skryptów</translation>
    </message>
    <message>
        <source>Table &amp;prefix:</source>
        <translation>&amp;Prefiks tabel:</translation>
    </message>
    <message>
        <source>WordPress&apos;s table prefix</source>
        <translation>Prefiks tabel WordPressa</translation>
    </message>
    <message>
        <source>$table_prefix in WordPress&apos;s wp-config.php</source>
        <translation>$table_prefix w pliku wp-config.php WordPressa</translation>
    </message>
    <message>
        <source>&amp;WordPress site:</source>
        <translation>Witryna &amp;WordPress:</translation>
    </message>
    <message>
        <source>Address of the WordPress site</source>
        <translation>Adres witryny WordPress</translation>
    </message>
    <message>
        <source>The address of the WordPress site whose posts will show the polls</source>
        <translation>Adres witryny WordPress, której wpisy będą pokazywać ankiety</translation>
    </message>
    <message>
        <source>WP-Polls&apos; poll&amp;s:</source>
        <translation>&amp;Ankiety WP-Polls:</translation>
    </message>
    <message>
        <source>WP-Polls&apos; polls</source>
        <translation>Ankiety WP-Polls</translation>
    </message>
    <message>
        <source>WP-Polls ID</source>
        <translation>ID w WP-Polls</translation>
    </message>
    <message>
        <source>Poll Title</source>
        <translation>Tytuł ankiety</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>Votes</source>
        <translation>Głosy</translation>
    </message>
    <message>
        <source>Voters</source>
        <translation>Głosujący</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Postęp importu</translation>
    </message>
    <message>
        <source>Import status</source>
        <translation>Stan importu</translation>
    </message>
    <message>
        <source>P&amp;review</source>
        <translation>Po&amp;dgląd</translation>
    </message>
    <message>
        <source>What would become of each poll; writes nothing</source>
        <translation>Co stałoby się z każdą ankietą; niczego nie zapisuje</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Reading WP-Polls&apos; tables...</source>
        <translation>Odczytywanie tabel WP-Polls...</translation>
    </message>
    <message>
        <source>Importing the polls of WP-Polls...</source>
        <translation>Importowanie ankiet WP-Polls...</translation>
    </message>
    <message>
        <source>WP-Polls&apos; polls could not be read.</source>
        <translation>Nie udało się odczytać ankiet WP-Polls.</translation>
    </message>
    <message>
        <source>WP-Polls&apos; polls were not imported.</source>
        <translation>Ankiety WP-Polls nie zostały zaimportowane.</translation>
    </message>
    <message>
        <source>Will be imported</source>
        <translation>Zostanie zaimportowana</translation>
    </message>
    <message>
        <source>Imported as poll %1</source>
        <translation>Zaimportowana jako ankieta %1</translation>
    </message>
    <message>
        <source>Imported before as poll %1: left as it is</source>
        <translation>Zaimportowana wcześniej jako ankieta %1: pozostaje bez zmian</translation>
    </message>
    <message>
        <source>Will be skipped</source>
        <translation>Zostanie pominięta</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pominięta</translation>
    </message>
    <message>
        <source>WP-Polls&apos; tables hold no polls.</source>
        <translation>Tabele WP-Polls nie zawierają ankiet.</translation>
    </message>
    <message>
        <source>To be imported: %1. Imported before, left as they are: %2. To be skipped: %3. Nothing was written.</source>
        <translation>Do zaimportowania: %1. Zaimportowane wcześniej, bez zmian: %2. Do pominięcia: %3. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>Imported: %1. Imported before, left as they are: %2. Skipped: %3.</source>
        <translation>Zaimportowane: %1. Zaimportowane wcześniej, bez zmian: %2. Pominięte: %3.</translation>
    </message>
    <message>
        <source>%1 is among the sites that may show the polls.</source>
        <translation>%1 jest wśród witryn, które mogą pokazywać ankiety.</translation>
    </message>
    <message>
        <source>Any site may show the polls in a frame now, %1 too. Should you choose to let only the sites you list show them (&quot;Sites That May Show the Polls...&quot; in the menu of the Results button), list %1 there.</source>
        <translation>Obecnie dowolna witryna może pokazywać ankiety w ramce, także %1. Jeśli zechcesz pozwolić na to tylko wymienionym witrynom (&quot;Witryny, które mogą pokazywać ankiety...&quot; w menu przycisku Wyniki), dodaj tam %1.</translation>
    </message>
    <message>
        <source>WordPress posts show the polls in a frame, and only the sites in your list may show them. Add %1 to the sites that may show the polls?</source>
        <translation>Wpisy WordPressa pokazują ankiety w ramce, a pokazywać je mogą tylko witryny z Twojej listy. Dodać %1 do witryn, które mogą pokazywać ankiety?</translation>
    </message>
    <message>
        <source>%1 could not be added to the sites that may show the polls: %2</source>
        <translation>Nie udało się dodać %1 do witryn, które mogą pokazywać ankiety: %2</translation>
    </message>
    <message>
        <source>%1 may now show the polls.</source>
        <translation>%1 może teraz pokazywać ankiety.</translation>
    </message>
    <message>
        <source>the WordPress site</source>
        <translation>witryna WordPress</translation>
    </message>
    <message>
        <source>WordPress posts show the polls in a frame. Where polloptions.php lists the sites that may frame the polls ($frame_ancestors), %1 must be among them. Add %1 to the sites that may frame the polls?</source>
        <translation>Wpisy WordPressa pokazują ankiety w ramce. Jeśli polloptions.php wymienia witryny, które mogą osadzać ankiety w ramce ($frame_ancestors), %1 musi być wśród nich. Dodać %1 do witryn, które mogą osadzać ankiety w ramce?</translation>
    </message>
    <message>
        <source>The program cannot change that list on this site. Add this line to polloptions.php beside the poll scripts, or add the address to the list that is there:

%1</source>
        <translation>Program nie może zmienić tej listy na tej witrynie. Dodaj ten wiersz do polloptions.php obok skryptów ankiet albo dopisz adres do listy, która tam jest:

%1</translation>
    </message>
    <message>
        <source>Put the address of your WordPress site in place of the example.</source>
        <translation>Wstaw adres swojej witryny WordPress w miejsce przykładu.</translation>
    </message>
    <message>
        <source>Without the line any site may frame the polls.</source>
        <translation>Bez tego wiersza dowolna witryna może osadzać ankiety w ramce.</translation>
    </message>
</context>
</TS>
