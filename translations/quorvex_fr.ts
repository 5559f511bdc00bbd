<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AesLib</name>
    <message>
        <location filename="../files/AesLib.cpp" line="+114"/>
        <source>Unable to read the enciphered data: %1</source>
        <translation>Impossible de lire les données chiffrées&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to write: %1</source>
        <translation>Écriture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too short to be an enciphered file</source>
        <translation>Le fichier est trop court pour être un fichier chiffré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pass phrase does not fit the file (another pass phrase, or not an enciphered file)</source>
        <translation>La phrase secrète ne correspond pas au fichier (autre phrase secrète, ou fichier non chiffré)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is damaged: its authentication code does not match</source>
        <translation>Le fichier est endommagé&#xa0;: son code d’authentification ne correspond pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pass phrase is longer than 128 bytes</source>
        <translation>La phrase secrète dépasse 128 octets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cipher library failed</source>
        <translation>La bibliothèque de chiffrement a échoué</translation>
    </message>
</context>
<context>
    <name>BackupDocument</name>
    <message>
        <location filename="../service/BackupDocument.cpp" line="+51"/>
        <source>its &quot;%1&quot; is missing or of the wrong type</source>
        <translation>son champ «&#xa0;%1&#xa0;» manque ou n’a pas le bon type</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+68"/>
        <source>The file is not a backup of polls.</source>
        <translation>Le fichier n’est pas une sauvegarde de sondages.</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>The backup does not say which version of the format it has.</source>
        <translation>La sauvegarde n’indique pas la version de son format.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup was written in a newer format (version %1). Update this program to restore it.</source>
        <translation>La sauvegarde a été écrite dans un format plus récent (version %1). Mettez ce programme à jour pour la restaurer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup does not say whether it holds counts.</source>
        <translation>La sauvegarde n’indique pas si elle contient les compteurs.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup&apos;s &quot;%1&quot; is not text.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» de la sauvegarde n’est pas du texte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup has no list of themes or of polls.</source>
        <translation>La sauvegarde n’a pas de liste de thèmes ou de sondages.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Theme %1 of the backup is malformed.</source>
        <translation>Le thème %1 de la sauvegarde est mal formé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup holds theme %1 twice.</source>
        <translation>La sauvegarde contient deux fois le thème %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Poll %1 of the backup has no id.</source>
        <translation>Le sondage %1 de la sauvegarde n’a pas d’identifiant.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup holds poll %1 twice.</source>
        <translation>La sauvegarde contient deux fois le sondage %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Poll %1 of the backup is malformed: %2.</source>
        <translation>Le sondage %1 de la sauvegarde est mal formé&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The backup is damaged or incomplete (%1 at byte %2).</source>
        <translation>La sauvegarde est endommagée ou incomplète (%1 à l’octet %2).</translation>
    </message>
    <message>
        <source>blanks without end</source>
        <translation>des blancs sans fin</translation>
    </message>
    <message>
        <source>a value that is no JSON</source>
        <translation>une valeur qui n’est pas du JSON</translation>
    </message>
    <message>
        <source>a name expected</source>
        <translation>un nom attendu</translation>
    </message>
    <message>
        <source>a name without end</source>
        <translation>un nom sans fin</translation>
    </message>
    <message>
        <source>&quot;:&quot; expected</source>
        <translation>« : » attendu</translation>
    </message>
    <message>
        <source>A poll or theme of the backup is larger than %1 MB.</source>
        <translation>Un sondage ou un thème de la sauvegarde dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>a value without end</source>
        <translation>une valeur sans fin</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;}&quot; expected</source>
        <translation>« , » ou « } » attendu</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;]&quot; expected</source>
        <translation>« , » ou « ] » attendu</translation>
    </message>
    <message>
        <source>more after the end of the backup</source>
        <translation>du contenu après la fin de la sauvegarde</translation>
    </message>
    <message>
        <source>The backup lists %1 %2 after %3: not in the order the scripts write.</source>
        <translation>La sauvegarde liste %1 %2 après %3 : pas dans l’ordre où les scripts écrivent.</translation>
    </message>
    <message>
        <source>it ends before the backup does</source>
        <translation>il s’arrête avant la fin de la sauvegarde</translation>
    </message>
</context>
<context>
    <name>BusyGuard</name>
    <message>
        <location filename="../ui/widgets/BusyGuard.cpp" line="+104"/>
        <source>Waiting for the server&apos;s reply...</source>
        <translation>En attente de la réponse du serveur...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop waiting (Esc)</source>
        <translation>Ne plus attendre (Échap)</translation>
    </message>
</context>
<context>
    <name>ConnectionCheck</name>
    <message>
        <location filename="../service/ConnectionCheck.cpp" line="+30"/>
        <source>Site URL</source>
        <translation>URL du site</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server reachable</source>
        <translation>Serveur joignable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secure connection (HTTPS)</source>
        <translation>Connexion sécurisée (HTTPS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poll scripts found</source>
        <translation>Scripts de sondage trouvés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pollsettings.php on the server</source>
        <translation>pollsettings.php sur le serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer clock</source>
        <translation>Horloge de l’ordinateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database password</source>
        <translation>Mot de passe de la base de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database answers</source>
        <translation>La base de données répond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poll tables ready</source>
        <translation>Tables des sondages prêtes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poll scripts up to date</source>
        <translation>Scripts de sondage à jour</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>passed</source>
        <translation>réussi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FAILED</source>
        <translation>ÉCHEC</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not checked</source>
        <translation>non vérifié</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>older scripts, working</source>
        <translation>scripts plus anciens, fonctionnels</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NOT USED</source>
        <translation>NON UTILISÉ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The connection test failed.</source>
        <translation>Le test de connexion a échoué.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection works. The poll scripts on the site are older than this program: every poll command works, and newer scripts add the status check and the newer features.</source>
        <translation>La connexion fonctionne. Les scripts de sondage du site sont plus anciens que ce programme&#xa0;: toutes les commandes de sondage fonctionnent, et des scripts plus récents ajoutent la vérification d’état et les nouvelles fonctions.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection works.</source>
        <translation>La connexion fonctionne.</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>%n poll(s) listed; the themes answer too.</source>
        <translation>
            <numerusform>%n sondage listé&#xa0;; les thèmes répondent aussi.</numerusform>
            <numerusform>%n sondages listés&#xa0;; les thèmes répondent aussi.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>These scripts predate the status check; the site works with them. Upload the scripts that came with this version to add the status check and the newer features.</source>
        <translation>Ces scripts sont antérieurs à la vérification d’état&#xa0;; le site fonctionne avec eux. Envoyez les scripts fournis avec cette version pour obtenir la vérification d’état et les nouvelles fonctions.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The Site URL must be the full address of the web folder that holds the poll scripts, starting with https:// or http://, for example https://www.example.com/polls</source>
        <translation>L’URL du site doit être l’adresse complète du dossier web contenant les scripts de sondage, commençant par https:// ou http://, par exemple https://www.example.com/polls</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Version %1.</source>
        <translation>Version %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Found through a permanent redirect: put %1 as the Site URL in Settings.</source>
        <translation>Trouvé par une redirection permanente&#xa0;: indiquez %1 comme URL du site dans les paramètres.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The poll scripts could not create their tables. The database user needs the rights to create and change tables in the polls database (CREATE, ALTER, INDEX).</source>
        <translation>Les scripts de sondage n’ont pas pu créer leurs tables. L’utilisateur de la base de données doit avoir le droit de créer et de modifier des tables dans la base des sondages (CREATE, ALTER, INDEX).</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The same site answers on https://: use %1 as the Site URL.</source>
        <translation>Le même site répond en https://&#xa0;: utilisez %1 comme URL du site.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not used: the Site URL starts with http://. Every request then carries a code made from the database password that anyone on the network path can read and use to try passwords offline. Use an https:// Site URL if the site has one.</source>
        <translation>Non utilisé&#xa0;: l’URL du site commence par http://. Chaque requête porte alors un code dérivé du mot de passe de la base de données, que toute personne sur le chemin réseau peut lire et utiliser pour essayer des mots de passe hors ligne. Utilisez une URL en https:// si le site en a une.</translation>
    </message>
    <message>
        <source>The front end %1 lacks the site&apos;s voter key: its pages show the polls but refuse votes. Copy pollkey.php from the poll folder of another front end there.</source>
        <translation>Le frontal %1 n’a pas la clé de vote du site : ses pages montrent les sondages mais refusent les votes. Copiez-y pollkey.php depuis le dossier des sondages d’un autre frontal.</translation>
    </message>
</context>
<context>
    <name>Ed25519</name>
    <message>
        <location filename="../publisher/Ed25519.cpp" line="+51"/>
        <source>The file does not hold an Ed25519 private key in PEM form.</source>
        <translation>Le fichier ne contient pas de clé privée Ed25519 au format PEM.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>A key pair could not be generated.</source>
        <translation>Impossible de générer une paire de clés.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The private key could not be written.</source>
        <translation>Impossible d’écrire la clé privée.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The public key could not be read.</source>
        <translation>Impossible de lire la clé publique.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The manifest could not be signed.</source>
        <translation>Impossible de signer le manifeste.</translation>
    </message>
</context>
<context>
    <name>EditionFile</name>
    <message>
        <location filename="../files/EditionFile.cpp" line="+50"/>
        <source>Unable to open %1: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>The news identifier &quot;%1&quot; cannot be stored</source>
        <translation>L’identifiant de nouvelle «&#xa0;%1&#xa0;» ne peut pas être enregistré</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+19"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d’écrire dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Unable to update %1, which is left as it was: %2</source>
        <translation>Impossible de mettre à jour %1, qui reste inchangé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>FieldLimits</name>
    <message>
        <location filename="../service/FieldLimits.cpp" line="+18"/>
        <source>The %1 is too long for the server: at most %2 characters, it has %3.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» est trop long pour le serveur&#xa0;: %2 caractères au plus, il en a %3.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The %1 is not an address the server accepts. Use an address starting with http:// or https://, or a path on your site such as /images/logo.gif, without blanks.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» ne contient pas une adresse acceptée par le serveur. Utilisez une adresse commençant par http:// ou https://, ou un chemin de votre site comme /images/logo.gif, sans espaces.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A poll can have at most %1 answers; this one has %2.</source>
        <translation>Un sondage peut avoir au plus %1 réponses&#xa0;; celui-ci en a %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>answer %1</source>
        <translation>réponse %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The %1 &quot;%2&quot; is not a name the server accepts: letters, digits, blanks and _ . - + &amp; ( ) &apos; only, at most %3 of them.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» contient «&#xa0;%2&#xa0;», qui n’est pas un nom accepté par le serveur&#xa0;: lettres, chiffres, espaces et _ . - + &amp; ( ) &apos; uniquement, %3 au plus.</translation>
    </message>
</context>
<context>
    <name>FileCipher</name>
    <message>
        <location filename="../files/FileCipher.cpp" line="+40"/>
        <location line="+19"/>
        <source>Unable to open %1</source>
        <translation>Impossible d’ouvrir %1</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+19"/>
        <source>Unable to create %1</source>
        <translation>Impossible de créer %1</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+15"/>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <location filename="../service/HttpClient.cpp" line="+210"/>
        <source>Cannot create %1: %2</source>
        <translation>Impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+268"/>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <location line="-209"/>
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the certificate has expired</source>
        <translation>le certificat a expiré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the certificate is not valid yet (or this computer&apos;s clock is wrong)</source>
        <translation>le certificat n’est pas encore valide (ou l’horloge de cet ordinateur est fausse)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the certificate is self-signed</source>
        <translation>le certificat est auto-signé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the certificate was not issued by an authority this computer trusts</source>
        <translation>le certificat n’a pas été émis par une autorité reconnue par cet ordinateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the certificate has been revoked</source>
        <translation>le certificat a été révoqué</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+6"/>
        <source>the certificate belongs to another host name</source>
        <translation>le certificat appartient à un autre nom d’hôte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it could not be verified</source>
        <translation>il n’a pas pu être vérifié</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another request is still in progress.</source>
        <translation>Une autre requête est encore en cours.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The HTTP client could not be initialised.</source>
        <translation>Le client HTTP n’a pas pu être initialisé.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The server at %1 redirects in a loop.</source>
        <translation>Le serveur %1 redirige en boucle.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The address has moved to another server: %1</source>
        <translation>L’adresse a été déplacée vers un autre serveur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>No reply from the server for %1 seconds.</source>
        <translation>Aucune réponse du serveur depuis %1 secondes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server %1 did not finish its reply within %2 seconds.</source>
        <translation>Le serveur %1 n’a pas terminé sa réponse en %2 secondes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The request to %1 was cancelled before its reply arrived.</source>
        <translation>La requête vers %1 a été annulée avant l’arrivée de sa réponse.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The reply of the server %1 is larger than %2 and was stopped.</source>
        <translation>La réponse du serveur %1 dépasse %2 et a été interrompue.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot store the reply.</source>
        <translation>Impossible d’enregistrer la réponse.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server name &quot;%1&quot; was not found.</source>
        <translation>Le nom de serveur «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server %1 refused the connection.</source>
        <translation>Le serveur %1 a refusé la connexion.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server %1 could not be reached.</source>
        <translation>Le serveur %1 est injoignable.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server %1 did not answer in time.</source>
        <translation>Le serveur %1 n’a pas répondu à temps.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The security certificate of %1 was refused: %2.</source>
        <translation>Le certificat de sécurité de %1 a été refusé&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A secure connection to %1 could not be set up: %2</source>
        <translation>Impossible d’établir une connexion sécurisée avec %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nothing was found at %1 (HTTP status 404).</source>
        <translation>Rien n’a été trouvé à %1 (code HTTP 404).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server answered with HTTP status %1.</source>
        <translation>Le serveur a répondu avec le code HTTP %1.</translation>
    </message>
    <message>
        <source>The reply of the server %1 was stopped as it arrived.</source>
        <translation>La réponse du serveur %1 a été interrompue pendant sa réception.</translation>
    </message>
</context>
<context>
    <name>ProgramLanguage</name>
    <message>
        <location filename="../files/ProgramLanguage.cpp" line="+140"/>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
</context>
<context>
    <name>QuorvexApplication</name>
    <message>
        <location filename="../app/QuorvexApplication.cpp" line="+15"/>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s’est produite.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>An unexpected error occurred:
%1</source>
        <translation>Une erreur inattendue s’est produite&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <location filename="../files/SecretStore.cpp" line="+233"/>
        <source>No random bytes for a new key</source>
        <translation>Pas d’octets aléatoires pour une nouvelle clé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The key file %1 is damaged</source>
        <translation>Le fichier de clé %1 est endommagé</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unable to create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+9"/>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d’écrire dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The cipher library failed</source>
        <translation>La bibliothèque de chiffrement a échoué</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The value is not in protected form</source>
        <translation>La valeur n’est pas sous forme protégée</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The protected value is damaged</source>
        <translation>La valeur protégée est endommagée</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The key that protects the password is kept in the desktop&apos;s keyring, which does not answer now (it may be locked)</source>
        <translation>La clé qui protège le mot de passe est conservée dans le trousseau du bureau, qui ne répond pas pour l’instant (il est peut-être verrouillé)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>The key that protects the password is missing</source>
        <translation>La clé qui protège le mot de passe est absente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The protected password cannot be read: it was protected under another key, or it was altered</source>
        <translation>Le mot de passe protégé est illisible&#xa0;: il a été protégé par une autre clé, ou il a été modifié</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../files/SettingsFile.cpp" line="+79"/>
        <location line="+3"/>
        <source>Unable to read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to read %1: out of memory</source>
        <translation>Impossible de lire %1&#xa0;: mémoire insuffisante</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Unable to read the database password from %1: %2</source>
        <translation>Impossible de lire le mot de passe de la base de données dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>site URL</source>
        <translation>URL du site</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+50"/>
        <source>database host</source>
        <translation>hôte de la base de données</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+50"/>
        <source>database name</source>
        <translation>nom de la base de données</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+50"/>
        <source>database user</source>
        <translation>utilisateur de la base de données</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+50"/>
        <source>database password</source>
        <translation>mot de passe de la base de données</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>The %1 contains a line break, which %2 cannot hold</source>
        <translation>Le champ «&#xa0;%1&#xa0;» contient un saut de ligne, que %2 ne peut pas contenir</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+48"/>
        <source>The %1 contains a character that Windows-1252 cannot hold</source>
        <translation>Le champ «&#xa0;%1&#xa0;» contient un caractère que Windows-1252 ne peut pas représenter</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Unable to protect the database password: %1</source>
        <translation>Impossible de protéger le mot de passe de la base de données&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source>Unable to write to %1: out of memory</source>
        <translation>Impossible d’écrire dans %1&#xa0;: mémoire insuffisante</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d’écrire dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Unable to create %1: %2</source>
        <translation>Impossible de créer %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SiteStore</name>
    <message>
        <location filename="../files/SiteStore.cpp" line="+54"/>
        <source>The list of sites is being changed by another copy of the program. Try again in a moment.</source>
        <translation>La liste des sites est en cours de modification par une autre instance du programme. Réessayez dans un instant.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The file &quot;%1&quot; could not be removed.</source>
        <translation>Impossible de supprimer le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file &quot;%1&quot; could not be read: %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Impossible d’écrire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>This site</source>
        <translation>Ce site</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The list of sites &quot;%1&quot; could not be written: %2</source>
        <translation>Impossible d’écrire la liste des sites «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>A site&apos;s name has 1 to 64 characters.</source>
        <translation>Le nom d’un site compte de 1 à 64 caractères.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A site&apos;s name may not begin or end with a blank.</source>
        <translation>Le nom d’un site ne peut ni commencer ni finir par une espace.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A site&apos;s name may not hold control characters, &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Le nom d’un site ne peut contenir ni caractères de contrôle, ni «&#xa0;/&#xa0;», ni «&#xa0;\&#xa0;».</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+29"/>
        <source>There is already a site named &quot;%1&quot;.</source>
        <translation>Il existe déjà un site nommé «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+65"/>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+20"/>
        <location line="+20"/>
        <source>There is no site named &quot;%1&quot;.</source>
        <translation>Aucun site ne s’appelle «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>The site in use cannot be removed. Switch to another site first.</source>
        <translation>Le site utilisé ne peut pas être retiré. Passez d’abord à un autre site.</translation>
    </message>
</context>
<context>
    <name>TColorPicker</name>
    <message>
        <location filename="../ui/widgets/ColorPicker.cpp" line="+23"/>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Bleu sarcelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Vert citron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Money Green</source>
        <translation>Vert billet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sky Blue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cream</source>
        <translation>Crème</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium Gray</source>
        <translation>Gris moyen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Window Background</source>
        <translation>Fond de fenêtre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window Text</source>
        <translation>Texte de fenêtre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input Background</source>
        <translation>Fond de saisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternate Background</source>
        <translation>Fond alterné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input Text</source>
        <translation>Texte de saisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button Face</source>
        <translation>Fond de bouton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button Text</source>
        <translation>Texte de bouton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button Highlight</source>
        <translation>Reflet de bouton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3D Light</source>
        <translation>Lumière 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button Shadow</source>
        <translation>Ombre de bouton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3D Dark Shadow</source>
        <translation>Ombre foncée 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highlight</source>
        <translation>Surbrillance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highlight Text</source>
        <translation>Texte en surbrillance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray Text</source>
        <translation>Texte grisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info Background</source>
        <translation>Fond d’infobulle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info Text</source>
        <translation>Texte d’infobulle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyperlink</source>
        <translation>Lien hypertexte</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Custom...</source>
        <translation>Personnalisée...</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Custom Color</source>
        <translation>Couleur personnalisée</translation>
    </message>
</context>
<context>
    <name>TFontPicker</name>
    <message>
        <location filename="../ui/widgets/FontPicker.cpp" line="+58"/>
        <source>This font is not installed on this computer; visitors&apos; browsers may have it.</source>
        <translation>Cette police n’est pas installée sur cet ordinateur&#xa0;; les navigateurs des visiteurs l’ont peut-être.</translation>
    </message>
</context>
<context>
    <name>TNewsService</name>
    <message>
        <location filename="../publisher/NewsReplies.cpp" line="+117"/>
        <source>There is a trouble accessing the news site. Contact your provider.</source>
        <translation>Un problème empêche d’accéder au site des nouvelles. Contactez votre fournisseur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a trouble in the settings file on the news site.</source>
        <translation>Le fichier de paramètres du site des nouvelles pose problème.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a trouble with the Publisher Id. Contact your provider.</source>
        <translation>L’identifiant d’éditeur pose problème. Contactez votre fournisseur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a trouble with the product validation. Contact your provider.</source>
        <translation>La validation du produit pose problème. Contactez votre fournisseur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a trouble with this news. Contact your provider.</source>
        <translation>Cette nouvelle pose problème. Contactez votre fournisseur.</translation>
    </message>
</context>
<context>
    <name>TPollService</name>
    <message>
        <location filename="../service/PollService.cpp" line="+44"/>
        <source>The %1 contains the character &quot;%2&quot;, which cannot be sent to the server. Use Western European characters only.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» contient le caractère «&#xa0;%2&#xa0;», qui ne peut pas être envoyé au serveur. N’utilisez que des caractères d’Europe occidentale.</translation>
    </message>
    <message>
        <location filename="../service/PollServiceTransport.cpp" line="+142"/>
        <source>The database password contains characters that cannot be used. Change it in Settings.</source>
        <translation>Le mot de passe de la base de données contient des caractères inutilisables. Modifiez-le dans les paramètres.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No Site URL is set. Enter the address of the web folder that holds the poll scripts in Settings.</source>
        <translation>Aucune URL de site n’est définie. Saisissez dans les paramètres l’adresse du dossier web contenant les scripts de sondage.</translation>
    </message>
    <message>
        <location filename="../service/PollService.cpp" line="+39"/>
        <location line="+87"/>
        <location line="+38"/>
        <source>The server answered: %1</source>
        <translation>Le serveur a répondu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>The server&apos;s poll list could not be read.</source>
        <translation>Impossible de lire la liste des sondages du serveur.</translation>
    </message>
    <message>
        <location filename="../service/PollService.cpp" line="-44"/>
        <source>The poll scripts on this site are older than this program: newer scripts take every language.</source>
        <translation>Les scripts de sondage de ce site sont plus anciens que ce programme&#xa0;: des scripts plus récents acceptent les textes dans toutes les langues.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The poll could not be read from the server.</source>
        <translation>Impossible de lire le sondage depuis le serveur.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>answer %1</source>
        <translation>réponse %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 contains the character &quot;%2&quot;, which separates answers on the way to the server. Remove it from the answer.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» contient le caractère «&#xa0;%2&#xa0;», qui sépare les réponses lors de l’envoi au serveur. Retirez-le de la réponse.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>The server&apos;s theme list could not be read.</source>
        <translation>Impossible de lire la liste des thèmes du serveur.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The server&apos;s answer to the connection test could not be read: %1</source>
        <translation>Impossible de lire la réponse du serveur au test de connexion&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../service/PollServiceErrors.cpp" line="+25"/>
        <source>title</source>
        <translation>titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question</source>
        <translation>question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>description</source>
        <translation>description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header text</source>
        <translation>texte de l’en-tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header link</source>
        <translation>lien de l’en-tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header image</source>
        <translation>image de l’en-tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer text</source>
        <translation>texte du pied de page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer link</source>
        <translation>lien du pied de page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer image</source>
        <translation>image du pied de page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>theme</source>
        <translation>thème</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>poll id</source>
        <translation>identifiant du sondage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>width</source>
        <translation>largeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>width unit</source>
        <translation>unité de largeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>status</source>
        <translation>état</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header visibility</source>
        <translation>visibilité de l’en-tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer visibility</source>
        <translation>visibilité du pied de page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question type</source>
        <translation>type de question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answers (at most 100, each up to 255 characters)</source>
        <translation>réponses (100 au plus, 255 caractères chacune au maximum)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answer change flag</source>
        <translation>indicateur de modification des réponses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>list of polls to delete</source>
        <translation>liste des sondages à supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vote integrity mode</source>
        <translation>mode d’intégrité des votes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>discard</source>
        <translation>mise à l’écart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>theme title</source>
        <translation>titre du thème</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>border width</source>
        <translation>largeur de la bordure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>border colour</source>
        <translation>couleur de la bordure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>background colour</source>
        <translation>couleur de fond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results bar colour</source>
        <translation>couleur des barres de résultats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>button text</source>
        <translation>texte du bouton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header background colour</source>
        <translation>couleur de fond de l’en-tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header text colour</source>
        <translation>couleur du texte de l’en-tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header font</source>
        <translation>police de l’en-tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header font size</source>
        <translation>taille de police de l’en-tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer background colour</source>
        <translation>couleur de fond du pied de page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer text colour</source>
        <translation>couleur du texte du pied de page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer font</source>
        <translation>police du pied de page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer font size</source>
        <translation>taille de police du pied de page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question colour</source>
        <translation>couleur de la question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question font</source>
        <translation>police de la question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question font size</source>
        <translation>taille de police de la question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answer colour</source>
        <translation>couleur des réponses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answer font</source>
        <translation>police des réponses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answer font size</source>
        <translation>taille de police des réponses</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 Check the Site URL in Settings and your internet connection.</source>
        <translation>%1 Vérifiez l’URL du site dans les paramètres et votre connexion Internet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Check the Site URL (and its port) in Settings, and that the web server is running.</source>
        <translation>%1 Vérifiez l’URL du site (et son port) dans les paramètres, et que le serveur web fonctionne.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 The server or your internet connection may be down; try again later.</source>
        <translation>%1 Le serveur ou votre connexion Internet est peut-être indisponible&#xa0;; réessayez plus tard.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 The site&apos;s HTTPS certificate must be valid for its address; ask your host to renew or fix it, or check the Site URL in Settings.</source>
        <translation>%1 Le certificat HTTPS du site doit être valide pour son adresse&#xa0;; demandez à votre hébergeur de le renouveler ou de le corriger, ou vérifiez l’URL du site dans les paramètres.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The site sends the poll scripts&apos; address on to another server: %1
If the scripts really live there now, put %2 as the Site URL in Settings.</source>
        <translation>Le site renvoie l’adresse des scripts de sondage vers un autre serveur&#xa0;: %1
Si les scripts se trouvent vraiment là désormais, indiquez %2 comme URL du site dans les paramètres.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The poll scripts were not found at %1 (HTTP status 404). The Site URL in Settings must be the web folder where you uploaded %2.</source>
        <translation>Les scripts de sondage sont introuvables à %1 (code HTTP 404). L’URL du site dans les paramètres doit être le dossier web où vous avez envoyé %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 The web server could not run the poll scripts; its error log tells why (they need PHP 8 with PDO).</source>
        <translation>%1 Le serveur web n’a pas pu exécuter les scripts de sondage&#xa0;; son journal d’erreurs en donne la raison (ils nécessitent PHP 8 avec PDO).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 The poll scripts never send that much; check the Site URL in Settings.</source>
        <translation>%1 Les scripts de sondage n’envoient jamais autant de données&#xa0;; vérifiez l’URL du site dans les paramètres.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 A change that was sent may still have been made on the server; refresh the list to see.</source>
        <translation>%1 Une modification envoyée a peut-être quand même été effectuée sur le serveur&#xa0;; actualisez la liste pour le vérifier.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The server has no pollsettings.php beside the poll scripts. Press Ok in Settings to write it into the program&apos;s folder, then upload it to the site&apos;s poll folder.</source>
        <translation>Le serveur n’a pas de pollsettings.php à côté des scripts de sondage. Cliquez sur OK dans les paramètres pour l’écrire dans le dossier du programme, puis envoyez-le dans le dossier des sondages du site.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The web server cannot read pollsettings.php on the site: the file is private to another user. Let the web server read it (for example with mode 644, or your host&apos;s file manager).</source>
        <translation>Le serveur web ne peut pas lire pollsettings.php sur le site&#xa0;: le fichier est réservé à un autre utilisateur. Autorisez le serveur web à le lire (par exemple avec le mode 644, ou avec le gestionnaire de fichiers de votre hébergeur).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The poll scripts cannot reach the database server. Check the MySQL Host in Settings, upload the new pollsettings.php, and make sure the database server is running.</source>
        <translation>Les scripts de sondage n’arrivent pas à joindre le serveur de base de données. Vérifiez l’hôte MySQL dans les paramètres, envoyez le nouveau pollsettings.php et assurez-vous que le serveur de base de données fonctionne.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database server refused the poll scripts&apos; login. Check Polls Database, Database User and User Password in Settings, then upload the new pollsettings.php.</source>
        <translation>Le serveur de base de données a refusé la connexion des scripts de sondage. Vérifiez la base de données, l’utilisateur et le mot de passe dans les paramètres, puis envoyez le nouveau pollsettings.php.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The poll scripts on the server are older than this program. Upload the scripts that came with this version to get its newer features.</source>
        <translation>Les scripts de sondage du serveur sont plus anciens que ce programme. Envoyez les scripts fournis avec cette version pour obtenir ses nouvelles fonctions.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The server refused the request: no database password is set in Settings. Enter the one in the server&apos;s pollsettings.php.</source>
        <translation>Le serveur a refusé la requête&#xa0;: aucun mot de passe de base de données n’est défini dans les paramètres. Saisissez celui du fichier pollsettings.php du serveur.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server refused the request: this computer&apos;s clock is %1 minutes ahead of the server&apos;s.</source>
        <translation>Le serveur a refusé la requête&#xa0;: l’horloge de cet ordinateur avance de %1 minutes sur celle du serveur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server refused the request: this computer&apos;s clock is %1 minutes behind the server&apos;s.</source>
        <translation>Le serveur a refusé la requête&#xa0;: l’horloge de cet ordinateur retarde de %1 minutes sur celle du serveur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set the correct date, time and time zone, then try again.</source>
        <translation>Réglez correctement la date, l’heure et le fuseau horaire, puis réessayez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server refused the request: the database password in Settings does not match the one in the server&apos;s pollsettings.php.</source>
        <translation>Le serveur a refusé la requête&#xa0;: le mot de passe de base de données des paramètres ne correspond pas à celui du fichier pollsettings.php du serveur.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The poll scripts failed on the server (reply &quot;%1&quot;). The web server&apos;s error log tells why.</source>
        <translation>Les scripts de sondage ont échoué sur le serveur (réponse «&#xa0;%1&#xa0;»). Le journal d’erreurs du serveur web en donne la raison.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server refused the %1. Correct it and try again.</source>
        <translation>Le serveur a refusé le champ «&#xa0;%1&#xa0;». Corrigez-le et réessayez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server sent an empty reply. Check that the Site URL in Settings is the folder of the poll scripts.</source>
        <translation>Le serveur a envoyé une réponse vide. Vérifiez que l’URL du site dans les paramètres est bien le dossier des scripts de sondage.</translation>
    </message>
    <message>
        <location filename="../service/PollServiceInsight.cpp" line="+31"/>
        <source>The poll scripts on your site are older than this program. Upload the newer scripts to get results, schedules and exports in the program.</source>
        <translation>Les scripts de sondage de votre site sont plus anciens que ce programme. Envoyez les scripts plus récents pour obtenir les résultats, les calendriers et les exports dans le programme.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This poll no longer exists on the server. Refresh the list.</source>
        <translation>Ce sondage n’existe plus sur le serveur. Actualisez la liste.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The server refused the value of &quot;%1&quot;.</source>
        <translation>Le serveur a refusé la valeur de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server&apos;s reply could not be read.</source>
        <translation>Impossible de lire la réponse du serveur.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The schedule is not a valid date and time.</source>
        <translation>Le calendrier n’est pas une date et une heure valides.</translation>
    </message>
    <message>
        <location filename="../service/PollServiceIntegrity.cpp" line="+39"/>
        <source>Newer poll scripts add vote integrity: work for vote stuffers, suspicious votes and their discard. Upload the scripts that came with this program to get it.</source>
        <translation>Des scripts de sondage plus récents ajoutent l’intégrité des votes&#xa0;: un travail imposé aux bourreurs d’urnes, les votes suspects et leur mise à l’écart. Envoyez les scripts fournis avec ce programme pour en profiter.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The vote integrity mode &quot;%1&quot; is not one the scripts know.</source>
        <translation>Les scripts ne connaissent pas le mode d’intégrité des votes «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The discard could not be named to the server.</source>
        <translation>La mise à l’écart n’a pas pu être désignée au serveur.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The poll no longer takes votes, so its discards can no longer be undone.</source>
        <translation>Le sondage n’accepte plus de votes&#xa0;: ses mises à l’écart ne peuvent donc plus être annulées.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The discard was already undone, or the poll no longer exists.</source>
        <translation>La mise à l’écart a déjà été annulée, ou le sondage n’existe plus.</translation>
    </message>
    <message>
        <location filename="../service/PollServiceLanguages.cpp" line="+48"/>
        <source>Newer poll scripts add visitor languages: the site&apos;s language, your own texts for visitors and a language per poll. Upload the scripts that came with this program to get them.</source>
        <translation>Des scripts de sondage plus récents ajoutent les langues des visiteurs&#xa0;: la langue du site, vos propres textes pour les visiteurs et une langue par sondage. Envoyez les scripts fournis avec ce programme pour en profiter.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+30"/>
        <location line="+19"/>
        <location line="+36"/>
        <source>&quot;%1&quot; is not a language the scripts could ship.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une langue que les scripts pourraient fournir.</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>The server&apos;s reply is not valid UTF-8 text.</source>
        <translation>La réponse du serveur n’est pas un texte UTF-8 valide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+22"/>
        <location line="+32"/>
        <location line="+22"/>
        <source>The scripts on your site do not ship the language &quot;%1&quot;.</source>
        <translation>Les scripts de votre site ne fournissent pas la langue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>The server&apos;s reply did not name the poll&apos;s language.</source>
        <translation>La réponse du serveur n’indiquait pas la langue du sondage.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&quot;%1&quot; is not the name of a visitor text.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas le nom d’un texte pour les visiteurs.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The text holds a broken character; retype it.</source>
        <translation>Le texte contient un caractère abîmé&#xa0;; saisissez-le à nouveau.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The text is %1 characters long; a visitor text may have at most %2.</source>
        <translation>Le texte fait %1 caractères&#xa0;; un texte pour les visiteurs peut en avoir au plus %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The scripts on your site do not know the visitor text &quot;%1&quot;.</source>
        <translation>Les scripts de votre site ne connaissent pas le texte pour les visiteurs «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server refused the text: a visitor text may have at most %1 characters.</source>
        <translation>Le serveur a refusé le texte&#xa0;: un texte pour les visiteurs peut avoir au plus %1 caractères.</translation>
    </message>
    <message>
        <location filename="../service/PollServiceTrash.cpp" line="+73"/>
        <source>and %1 more</source>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Newer poll scripts add a trash that keeps deleted polls for a period, and backups that restore a site&apos;s polls with their counts. Upload the scripts that came with this program to get them.</source>
        <translation>Des scripts de sondage plus récents ajoutent une corbeille qui garde les sondages supprimés pendant une durée choisie, et des sauvegardes qui restaurent les sondages d’un site avec leurs compteurs. Envoyez les scripts fournis avec ce programme pour en profiter.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Some of these polls are no longer there. Refresh the list.</source>
        <translation>Certains de ces sondages n’existent plus. Actualisez la liste.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+15"/>
        <source>No poll of the trash was chosen.</source>
        <translation>Aucun sondage de la corbeille n’a été choisi.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The trash keeps polls for 1 to 3650 days.</source>
        <translation>La corbeille garde les sondages de 1 à 3650 jours.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The site refused the period: the trash keeps polls for 1 to 3650 days.</source>
        <translation>Le site a refusé la durée&#xa0;: la corbeille garde les sondages de 1 à 3650 jours.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A poll to back up is not named by its number.</source>
        <translation>Un sondage à sauvegarder n’est pas désigné par son numéro.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The site&apos;s backup arrived incomplete or damaged: %1</source>
        <translation>La sauvegarde du site est arrivée incomplète ou endommagée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The web server refused the backup as larger than PHP accepts (post_max_size). Raise post_max_size and upload_max_filesize in the site&apos;s PHP settings to at least 4 MB, then restore again.</source>
        <translation>Le serveur web a refusé la sauvegarde, plus grande que ce que PHP accepte (post_max_size). Portez post_max_size et upload_max_filesize à au moins 4 Mo dans les réglages PHP du site, puis relancez la restauration.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site&apos;s scripts could not read the backup; nothing of this piece was written.</source>
        <translation>Les scripts du site n’ont pas pu lire la sauvegarde&#xa0;; rien de cette partie n’a été écrit.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup was not restored.</source>
        <translation>La sauvegarde n’a pas été restaurée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piece %1 of %2 of the backup was not restored.</source>
        <translation>La partie %1 sur %2 de la sauvegarde n’a pas été restaurée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its polls: %1.</source>
        <translation>Ses sondages&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pieces before it were restored.</source>
        <translation>Les parties précédentes ont été restaurées.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The restore was stopped after piece %1 of %2; the polls of those pieces were restored.</source>
        <translation>La restauration a été arrêtée après la partie %1 sur %2&#xa0;; les sondages de ces parties ont été restaurés.</translation>
    </message>
    <message>
        <source>Newer poll scripts add voting codes, for polls that only invited people can vote in. Upload the scripts that came with this program to get them.</source>
        <translation>Des scripts de sondage plus récents ajoutent les codes de vote, pour les sondages où seules les personnes invitées peuvent voter. Envoyez les scripts fournis avec ce programme pour en profiter.</translation>
    </message>
    <message>
        <source>The poll has no voting code %1, or the poll no longer exists.</source>
        <translation>Le sondage n’a pas de code de vote %1, ou le sondage n’existe plus.</translation>
    </message>
    <message>
        <source>Votes that match these choices arrived or were discarded since the preview, so nothing was discarded. Check the new preview.</source>
        <translation>Des votes correspondant à ces choix sont arrivés ou ont été mis à l’écart depuis l’aperçu, donc rien n’a été mis à l’écart. Vérifiez le nouvel aperçu.</translation>
    </message>
    <message>
        <source>the site&apos;s reply is not a backup.</source>
        <translation>la réponse du site n’est pas une sauvegarde.</translation>
    </message>
    <message>
        <source>it could not be stored: %1</source>
        <translation>elle n’a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <source>less than %1 KB of it came in %2 seconds, so it was given up.</source>
        <translation>moins de %1 Ko en sont arrivés en %2 secondes, elle a donc été abandonnée.</translation>
    </message>
    <message>
        <source>the scripts&apos; own database</source>
        <translation>la base de données des scripts</translation>
    </message>
    <message>
        <source>the database &quot;%1&quot;</source>
        <translation>la base de données « %1 »</translation>
    </message>
    <message>
        <source>Newer poll scripts add the import from WP-Polls. Upload the scripts that came with this program to get it; the site keeps working as it is.</source>
        <translation>Des scripts de sondage plus récents ajoutent l’importation depuis WP-Polls. Envoyez les scripts fournis avec ce programme pour en profiter ; le site continue de fonctionner tel quel.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n’a été importé.</translation>
    </message>
    <message>
        <source>The site refused the table prefix &quot;%1&quot;: it may hold only letters, digits and &quot;_&quot;.</source>
        <translation>Le site a refusé le préfixe de table « %1 » : il ne peut contenir que des lettres, des chiffres et « _ ».</translation>
    </message>
    <message>
        <source>The site refused the database name &quot;%1&quot;: it may hold only letters, digits and &quot;_&quot;, and scripts that keep their polls in SQLite read WP-Polls&apos; tables only from their own database (leave Database empty).</source>
        <translation>Le site a refusé le nom de base de données « %1 » : il ne peut contenir que des lettres, des chiffres et « _ », et les scripts qui gardent leurs sondages dans SQLite ne lisent les tables de WP-Polls que dans leur propre base (laissez Base de données vide).</translation>
    </message>
    <message>
        <source>No WP-Polls tables were found: %1 has no tables %2pollsq, %2pollsa and %2pollsip. Check the database and the table prefix ($table_prefix in WordPress&apos;s wp-config.php).</source>
        <translation>Aucune table de WP-Polls n’a été trouvée : %1 n’a pas de tables %2pollsq, %2pollsa et %2pollsip. Vérifiez la base de données et le préfixe de table ($table_prefix dans le wp-config.php de WordPress).</translation>
    </message>
    <message>
        <source>The tables %1pollsq, %1pollsa and %1pollsip in %2 are not WP-Polls&apos; tables: their columns differ.</source>
        <translation>Les tables %1pollsq, %1pollsa et %1pollsip de %2 ne sont pas celles de WP-Polls : leurs colonnes diffèrent.</translation>
    </message>
    <message>
        <source>The database user of the poll scripts may not read WP-Polls&apos; tables in %1. Have the database&apos;s administrator run this, then import again:
%2</source>
        <translation>L’utilisateur de base de données des scripts de sondage ne peut pas lire les tables de WP-Polls dans %1. Faites exécuter ceci par l’administrateur de la base, puis importez à nouveau :
%2</translation>
    </message>
    <message>
        <source>The table prefix may hold only letters, digits and &quot;_&quot; (WordPress&apos;s is &quot;wp_&quot; unless it was changed).</source>
        <translation>Le préfixe de table ne peut contenir que des lettres, des chiffres et « _ » (celui de WordPress est « wp_ » s’il n’a pas été changé).</translation>
    </message>
    <message>
        <source>The database name may hold only letters, digits and &quot;_&quot;; leave it empty for the scripts&apos; own database.</source>
        <translation>Le nom de base de données ne peut contenir que des lettres, des chiffres et « _ » ; laissez-le vide pour la base des scripts.</translation>
    </message>
    <message>
        <source>Between 1 and %1 codes can be made at a time.</source>
        <translation>On peut créer entre 1 et %1 codes à la fois.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a voting code: a code has 12 letters and digits, such as 7K3M-Q9TD-X2HB.</source>
        <translation>« %1 » n’est pas un code de vote : un code a 12 lettres et chiffres, comme 7K3M-Q9TD-X2HB.</translation>
    </message>
    <message>
        <source>The votes of this discard are no longer kept on the server: they were erased with the poll&apos;s voter records after the retention period, so the discard cannot be undone.</source>
        <translation>Les votes de cette mise à l’écart ne sont plus conservés sur le serveur : ils ont été effacés avec les traces des votants du sondage après la durée de conservation, la mise à l’écart ne peut donc pas être annulée.</translation>
    </message>
    <message>
        <source>Newer poll scripts show what a discard takes before it is made, limit it to reasons, networks and hours, and show the votes per wider network and per hour for each answer.</source>
        <translation>Des scripts de sondage plus récents montrent ce qu’une mise à l’écart retire avant de la faire, la limitent à des motifs, des réseaux et des heures, et montrent les votes par réseau élargi et par heure pour chaque réponse.</translation>
    </message>
    <message>
        <source>The choices of the discard could not be sent to the server.</source>
        <translation>Les choix de la mise à l’écart n’ont pas pu être envoyés au serveur.</translation>
    </message>
</context>
<context>
    <name>TUpdateInstaller</name>
    <message>
        <location filename="../publisher/UpdateInstaller.cpp" line="+183"/>
        <source>The record of the installed version, %1, is damaged; updates are refused until it is removed.</source>
        <translation>L’enregistrement de la version installée, %1, est endommagé&#xa0;; les mises à jour sont refusées tant qu’il n’est pas supprimé.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The journal of an interrupted update cannot be read: %1</source>
        <translation>Le journal d’une mise à jour interrompue est illisible&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The journal of an interrupted update is damaged; the files in %1 must be put back by hand.</source>
        <translation>Le journal d’une mise à jour interrompue est endommagé&#xa0;; les fichiers de %1 doivent être remis en place à la main.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+43"/>
        <source>%1 is a link in the installation; the update does not follow it.</source>
        <translation>%1 est un lien dans l’installation&#xa0;; la mise à jour ne le suit pas.</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>The folder for %1 cannot be created.</source>
        <translation>Impossible de créer le dossier de %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be downloaded: %2</source>
        <translation>Impossible de télécharger %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 does not match the signed manifest.</source>
        <translation>%1 ne correspond pas au manifeste signé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The permissions of %1 cannot be set.</source>
        <translation>Impossible de définir les permissions de %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The record of the new version cannot be written.</source>
        <translation>Impossible d’écrire l’enregistrement de la nouvelle version.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 is a folder in the installation, but the update holds a file of that name.</source>
        <translation>%1 est un dossier dans l’installation, mais la mise à jour contient un fichier de ce nom.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is a folder.</source>
        <translation>%1 est un dossier.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>An interrupted update has not been undone yet.</source>
        <translation>Une mise à jour interrompue n’a pas encore été annulée.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update journal cannot be written in %1.</source>
        <translation>Impossible d’écrire le journal de mise à jour dans %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 cannot be moved aside.</source>
        <translation>Impossible de mettre %1 de côté.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 changed after it was checked.</source>
        <translation>%1 a changé après sa vérification.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be put in place.</source>
        <translation>Impossible de mettre %1 en place.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>These files could not be put back: %1. Their old versions are in %2.</source>
        <translation>Ces fichiers n’ont pas pu être remis en place&#xa0;: %1. Leurs anciennes versions se trouvent dans %2.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <location filename="../ui/dialogs/FAbout.ui" line="+90"/>
        <source>About text</source>
        <translation>Texte «&#xa0;À propos&#xa0;»</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FAbout.cpp" line="+31"/>
        <source>About </source>
        <translation>À propos de </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Product Version: </source>
        <translation>Version du produit&#xa0;: </translation>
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
        <translation>Ajouter une réponse</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Answer:</source>
        <translation>&amp;Réponse&#xa0;:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TfrmFormCode</name>
    <message>
        <location filename="../ui/dialogs/FFormCode.ui" line="+14"/>
        <source>Poll Output</source>
        <translation>Code du sondage</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>To display the poll on any web page, copy the following code and paste it on that page, wherever you&apos;d like the poll to appear.  The width and height values of the poll area/container are sample values. You are free to change them to your liking.</source>
        <translation>Pour afficher le sondage sur une page web, copiez le code suivant et collez-le dans cette page, à l’endroit où le sondage doit apparaître.  Les valeurs de largeur et de hauteur de la zone du sondage sont des exemples. Vous pouvez les modifier à votre guise.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Embed code</source>
        <translation>Code d’intégration</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Choose them with &quot;Sites That May Show the Polls...&quot; in the menu of the Results button.</source>
        <translation>Choisissez-les avec « Sites pouvant afficher les sondages... » dans le menu du bouton Résultats.</translation>
    </message>
    <message>
        <source>Where polloptions.php beside the scripts lists the sites that may show the polls in a frame ($frame_ancestors), the page must be on a site in that list.</source>
        <translation>Là où polloptions.php à côté des scripts liste les sites pouvant afficher les sondages dans un cadre ($frame_ancestors), la page doit se trouver sur un site de cette liste.</translation>
    </message>
    <message>
        <source>Which sites may show the poll in a frame could not be read: %1</source>
        <translation>Les sites pouvant afficher le sondage dans un cadre n’ont pas pu être lus : %1</translation>
    </message>
    <message>
        <source>Any site&apos;s pages may still show this poll in a frame, as before. Sites set up with the newer scripts allow only their own pages and the sites their owner lists.</source>
        <translation>Les pages de n’importe quel site peuvent toujours afficher ce sondage dans un cadre, comme avant. Les sites installés avec les scripts plus récents n’autorisent que leurs propres pages et les sites que leur propriétaire liste.</translation>
    </message>
    <message>
        <source>Any site&apos;s pages may show this poll in a frame.</source>
        <translation>Les pages de n’importe quel site peuvent afficher ce sondage dans un cadre.</translation>
    </message>
    <message>
        <source>Only pages of this site can show this poll in a frame: other sites&apos; pages cannot show it until you list those sites.</source>
        <translation>Seules les pages de ce site peuvent afficher ce sondage dans un cadre : les pages d’autres sites ne le peuvent pas tant que vous ne listez pas ces sites.</translation>
    </message>
    <message>
        <source>Pages of this site and of these sites may show this poll in a frame: %1. Other sites&apos; pages cannot show it until you list them.</source>
        <translation>Les pages de ce site et de ces sites peuvent afficher ce sondage dans un cadre : %1. Les pages d’autres sites ne le peuvent pas tant que vous ne les listez pas.</translation>
    </message>
</context>
<context>
    <name>TfrmLanguages</name>
    <message>
        <location filename="../ui/dialogs/FLanguages.ui" line="+14"/>
        <source>Visitor Languages</source>
        <translation>Langues des visiteurs</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Site&apos;s &amp;language:</source>
        <translation>&amp;Langue du site&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Site&apos;s language</source>
        <translation>Langue du site</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use the visitor&apos;s &amp;browser language</source>
        <translation>Utiliser la langue du &amp;navigateur du visiteur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A visitor whose browser asks for one of these languages sees the poll in it; others see the site&apos;s language. A poll with a language of its own always shows in that language.</source>
        <translation>Un visiteur dont le navigateur demande l’une de ces langues voit le sondage dans cette langue&#xa0;; les autres le voient dans la langue du site. Un sondage qui a sa propre langue s’affiche toujours dans celle-ci.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Visitor &amp;texts in:</source>
        <translation>&amp;Textes des visiteurs en&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Language of the visitor texts</source>
        <translation>Langue des textes pour les visiteurs</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Visitor texts</source>
        <translation>Textes pour les visiteurs</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your text</source>
        <translation>Votre texte</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Type your own text in the last column to replace the translation on your site; clear it to use the translation again.</source>
        <translation>Saisissez votre propre texte dans la dernière colonne pour remplacer la traduction sur votre site&#xa0;; effacez-le pour revenir à la traduction.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FLanguages.cpp" line="+39"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>The visitor texts in this language could not be read: %1</source>
        <translation>Impossible de lire les textes pour les visiteurs dans cette langue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The site&apos;s language could not be saved: %1</source>
        <translation>Impossible d’enregistrer la langue du site&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your text for &quot;%1&quot; could not be saved: %2</source>
        <translation>Impossible d’enregistrer votre texte pour «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../ui/main/FMainPolls.cpp" line="+0"/>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainPolls.cpp" line="+0"/>
        <source>No Active</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <location filename="../ui/main/FMain.ui" line="+14"/>
        <source>Quorvex</source>
        <translation>Quorvex</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Thanks, just show me the main application</source>
        <translation>Merci, afficher directement l’application principale</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>&amp;Generate Poll Output</source>
        <translation>&amp;Générer le code du sondage</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Preview Poll</source>
        <translation>&amp;Aperçu du sondage</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>View &amp;Results</source>
        <translation>Voir les &amp;résultats</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../ui/main/FMainBranding.cpp" line="+85"/>
        <source>Make Money</source>
        <translation>Gagner de l’argent</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A&amp;bout</source>
        <translation>À pr&amp;opos</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+11"/>
        <source>Check News</source>
        <translation>Consulter les nouvelles</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+11"/>
        <source>Check Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+11"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+13"/>
        <source>Banner</source>
        <translation>Bannière</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Polls</source>
        <translation>Sondages</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Poll Title</source>
        <translation>Titre du sondage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select &amp;All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Clear Selection</source>
        <translation>&amp;Effacer la sélection</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A&amp;dd Poll</source>
        <translation>A&amp;jouter un sondage</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Edit Poll</source>
        <translation>&amp;Modifier le sondage</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>De&amp;lete Selected</source>
        <translation>Supprimer la sé&amp;lection</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Dele&amp;te All</source>
        <translation>&amp;Tout supprimer</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Re&amp;fresh</source>
        <translation>Act&amp;ualiser</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Quorvex on the web</source>
        <translation>Quorvex sur le web</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Poll tips and support</source>
        <translation>Conseils et assistance pour les sondages</translation>
    </message>
    <message>
        <location filename="../ui/main/FMain.cpp" line="+183"/>
        <location filename="../ui/main/FMainSites.cpp" line="+113"/>
        <source>%1

The stored password is kept unchanged. Type it again in Settings to use it on this computer.</source>
        <translation>%1

Le mot de passe enregistré reste inchangé. Saisissez-le de nouveau dans les paramètres pour l’utiliser sur cet ordinateur.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Welcome page</source>
        <translation>Page d’accueil</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The polls could not be loaded at start-up.</source>
        <translation>Les sondages n’ont pas pu être chargés au démarrage.</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainPolls.cpp" line="+76"/>
        <location line="+1"/>
        <source>Search polls</source>
        <translation>Rechercher des sondages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the polls whose title or description holds these words (Ctrl+F).</source>
        <translation>Affiche les sondages dont le titre ou la description contient ces mots (Ctrl+F).</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The polls could not be loaded.</source>
        <translation>Les sondages n’ont pas pu être chargés.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Your site answers from a new address. Put this address as the Site URL in Settings, so that the program goes there directly:
%1</source>
        <translation>Votre site répond depuis une nouvelle adresse. Indiquez cette adresse comme URL du site dans les paramètres, pour que le programme s’y rende directement&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is a trouble loading polls, please check your settings and your internet connection.</source>
        <translation>Un problème est survenu au chargement des sondages. Vérifiez vos paramètres et votre connexion Internet.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>There are no themes to create a poll! Check your connection or install again your product!</source>
        <translation>Aucun thème ne permet de créer un sondage&#xa0;! Vérifiez votre connexion ou réinstallez votre produit&#xa0;!</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+64"/>
        <location line="+10"/>
        <location line="+9"/>
        <location filename="../ui/main/FMainResults.cpp" line="-37"/>
        <location filename="../ui/main/FMainSites.cpp" line="+75"/>
        <source>You need to select first a poll.</source>
        <translation>Sélectionnez d’abord un sondage.</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>The poll could not be loaded for editing.</source>
        <translation>Le sondage n’a pas pu être chargé pour modification.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There are no themes! Check your connection or install again your product!</source>
        <translation>Aucun thème&#xa0;! Vérifiez votre connexion ou réinstallez votre produit&#xa0;!</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Are you sure do you want to delete the selected polls?
<byte value="xd"/>This action will remove also the statistics related these polls.</source>
        <translation>Voulez-vous vraiment supprimer les sondages sélectionnés&#xa0;?
<byte value="xd"/>Cette action supprime aussi les statistiques de ces sondages.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+15"/>
        <source>There is a trouble deleting polls, please check your settings and your internet connection.</source>
        <translation>Un problème est survenu lors de la suppression des sondages. Vérifiez vos paramètres et votre connexion Internet.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Are you sure do you want to delete all?.
<byte value="xd"/> This action will remove also the statistics related these polls.</source>
        <translation>Voulez-vous vraiment tout supprimer&#xa0;?
<byte value="xd"/> Cette action supprime aussi les statistiques de ces sondages.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Preview Poll</source>
        <translation>Aperçu du sondage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Preview Results</source>
        <translation>Aperçu des résultats</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The server settings script was saved as %1. Upload it beside the poll scripts on your site.</source>
        <translation>Le script des paramètres du serveur a été enregistré sous %1. Envoyez-le à côté des scripts de sondage sur votre site.</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainPublisher.cpp" line="+71"/>
        <source>There&apos;s no news for this application!</source>
        <translation>Aucune nouvelle pour cette application&#xa0;!</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainResults.cpp" line="-57"/>
        <location line="+23"/>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Votes, shares and votes per day of the selected poll (Ctrl+R)</source>
        <translation>Votes, parts et votes par jour du sondage sélectionné (Ctrl+R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results of the selected poll</source>
        <translation>Résultats du sondage sélectionné</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+19"/>
        <source>Export All Results...</source>
        <translation>Exporter tous les résultats...</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Visitor Languages...</source>
        <translation>Langues des visiteurs...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Recently Deleted...</source>
        <translation>Supprimés récemment...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source> Until then &quot;View Results&quot; shows the results page of the site.</source>
        <translation> D’ici là, «&#xa0;Voir les résultats&#xa0;» affiche la page de résultats du site.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Export All Results</source>
        <translation>Exporter tous les résultats</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>all results.csv</source>
        <translation>tous les résultats.csv</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainBackup.cpp" line="+48"/>
        <location line="+5"/>
        <source>Back Up Site...</source>
        <translation>Sauvegarder le site...</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Saves every poll of this site, with its answers, themes, schedule and counts, in one file. The arrow holds the restore.</source>
        <translation>Enregistre tous les sondages de ce site, avec leurs réponses, thèmes, calendriers et compteurs, dans un seul fichier. La flèche donne accès à la restauration.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restore Backup...</source>
        <translation>Restaurer une sauvegarde...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rece&amp;ntly Deleted...</source>
        <translation>Supprimés ré&amp;cemment...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Polls deleted in the last days, which the site keeps until they are restored or the period has passed</source>
        <translation>Sondages supprimés ces derniers jours, que le site garde jusqu’à leur restauration ou la fin de la durée</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The poll scripts on your site are older than this program. Upload the newer scripts to back up and restore the site, copy and move polls between sites and get deleted polls back.</source>
        <translation>Les scripts de sondage de votre site sont plus anciens que ce programme. Envoyez les scripts plus récents pour sauvegarder et restaurer le site, copier et déplacer des sondages entre sites et récupérer les sondages supprimés.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The site could not be backed up.</source>
        <translation>Impossible de sauvegarder le site.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The site&apos;s backup could not be read, so it was not saved: %1</source>
        <translation>La sauvegarde du site n’a pas pu être lue, elle n’a donc pas été enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 backup %2.json</source>
        <translation>%1 sauvegarde %2.json</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back Up Site</source>
        <translation>Sauvegarder le site</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+16"/>
        <source>Backup files (*.json);;All files (*)</source>
        <translation>Fichiers de sauvegarde (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="-11"/>
        <location filename="../ui/main/FMainResults.cpp" line="+6"/>
        <source>The file &quot;%1&quot; could not be saved: %2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être enregistré&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>The backup of %n poll(s) was saved as %1.</source>
        <translation>
            <numerusform>La sauvegarde de %n sondage a été enregistrée sous %1.</numerusform>
            <numerusform>La sauvegarde de %n sondages a été enregistrée sous %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restore Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file &quot;%1&quot; could not be read: %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file &quot;%1&quot; is not a backup this program can restore: %2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas une sauvegarde que ce programme peut restaurer&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace every poll on %1 by the polls of the backup? The polls on the site now go to Recently Deleted, where they can be restored.</source>
        <translation>Remplacer tous les sondages de %1 par ceux de la sauvegarde&#xa0;? Les sondages actuels du site vont dans «&#xa0;Supprimés récemment&#xa0;», d’où ils peuvent être restaurés.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Restoring the backup...</source>
        <translation>Restauration de la sauvegarde...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Restoring the backup: piece %1 of %2 is in.</source>
        <translation>Restauration de la sauvegarde&#xa0;: la partie %1 sur %2 est transmise.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n poll(s) came in</source>
        <translation>
            <numerusform>%n sondage reçu</numerusform>
            <numerusform>%n sondages reçus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n theme(s) found or added.</source>
        <translation>
            <numerusform>%n thème trouvé ou ajouté.</numerusform>
            <numerusform>%n thèmes trouvés ou ajoutés.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../ui/main/FMainSites.cpp" line="-160"/>
        <source>%1 is now %2</source>
        <translation>%1 devient %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Poll ids that changed (update the pages that show them): %1.</source>
        <translation>Identifiants de sondage modifiés (mettez à jour les pages qui les affichent)&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup could not be restored in full.</source>
        <translation>La sauvegarde n’a pas pu être entièrement restaurée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The restore was stopped before the rest.</source>
        <translation>La restauration a été arrêtée avant le reste.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The backup was restored.</source>
        <translation>La sauvegarde a été restaurée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The list of recently deleted polls could not be loaded.</source>
        <translation>Impossible de charger la liste des sondages supprimés récemment.</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>The deleted polls stay in Recently Deleted for %n day(s).</source>
        <translation>
            <numerusform>Les sondages supprimés restent %n jour dans «&#xa0;Supprimés récemment&#xa0;».</numerusform>
            <numerusform>Les sondages supprimés restent %n jours dans «&#xa0;Supprimés récemment&#xa0;».</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/main/FMainResults.cpp" line="+31"/>
        <source>Scheduled</source>
        <translation>Programmé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closed</source>
        <translation>Clos</translation>
    </message>
    <message>
        <location filename="../publisher/LiveUpdate.cpp" line="+100"/>
        <source>%1 cannot be replaced: %2</source>
        <translation>Impossible de remplacer %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 cannot be read.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Another copy of this application is running from %1. Close it, then check for updates again.</source>
        <translation>Une autre copie de cette application s’exécute depuis %1. Fermez-la, puis recherchez à nouveau les mises à jour.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>An update of this application is already under way from %1.</source>
        <translation>Une mise à jour de cette application est déjà en cours depuis %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update cannot start: %1 cannot be written.</source>
        <translation>La mise à jour ne peut pas démarrer&#xa0;: impossible d’écrire %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update cannot start: the lock %1 cannot be taken.</source>
        <translation>La mise à jour ne peut pas démarrer&#xa0;: impossible de prendre le verrou %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The updater could not be started: %1</source>
        <translation>Impossible de lancer le programme de mise à jour&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The check for updates failed: %1</source>
        <translation>La recherche de mises à jour a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There&apos;s no new updates for this application!</source>
        <translation>Aucune nouvelle mise à jour pour cette application&#xa0;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Version %1 of this application has been published. This copy was installed by your package manager, which also updates it once the package is there, for example with:
sudo apt-get update &amp;&amp; sudo apt-get install quorvex</source>
        <translation>La version %1 de cette application est parue. Cette copie a été installée par votre gestionnaire de paquets, qui la met aussi à jour dès que le paquet est disponible, par exemple avec&#xa0;:
sudo apt-get update &amp;&amp; sudo apt-get install quorvex</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version %1 of this application has been published, but this copy cannot update itself: you cannot change the files in its folder. Ask whoever installed it to update it.</source>
        <translation>La version %1 de cette application est parue, mais cette copie ne peut pas se mettre à jour elle-même&#xa0;: vous ne pouvez pas modifier les fichiers de son dossier. Demandez à la personne qui l’a installée de la mettre à jour.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is a new update: (version %1) available for your application!. Do you want download this update now?</source>
        <translation>Une nouvelle mise à jour (version %1) est disponible pour votre application&#xa0;! Voulez-vous la télécharger maintenant&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The updater module is missing. Please reinstall again the current version!</source>
        <translation>Le module de mise à jour est absent. Veuillez réinstaller la version actuelle&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To update your software the application will close to
<byte value="xd"/>replace some files. Do you want to update now?</source>
        <translation>Pour mettre à jour votre logiciel, l’application va se fermer afin de
<byte value="xd"/>remplacer certains fichiers. Voulez-vous mettre à jour maintenant&#xa0;?</translation>
    </message>
    <message>
        <location filename="../publisher/NewMessageCheck.cpp" line="+33"/>
        <source>You&apos;ve Got A Message!</source>
        <translation>Vous avez un message&#xa0;!</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainLanguages.cpp" line="+13"/>
        <source>The site&apos;s visitor languages could not be read.</source>
        <translation>Impossible de lire les langues des visiteurs du site.</translation>
    </message>
    <message>
        <location filename="../ui/main/FMainSites.cpp" line="+17"/>
        <source>S&amp;ite:</source>
        <translation>S&amp;ite&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The site whose polls are listed. Ctrl+1 to Ctrl+9 choose a site by its place in this list, Ctrl+PgDown and Ctrl+PgUp the next and the previous one.</source>
        <translation>Le site dont les sondages sont listés. Ctrl+1 à Ctrl+9 choisissent un site selon sa place dans cette liste, Ctrl+Pg suiv et Ctrl+Pg préc le suivant et le précédent.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>this site</source>
        <translation>ce site</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Copy to Site</source>
        <translation>Copier vers un site</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move to Site</source>
        <translation>Déplacer vers un site</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The settings of %1 could not be read: %2</source>
        <translation>Impossible de lire les paramètres de %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has no Site URL yet. Choose it above the list and enter its values in Settings first.</source>
        <translation>%1 n’a pas encore d’URL de site. Choisissez-le au-dessus de la liste et saisissez d’abord ses valeurs dans les paramètres.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Move %n poll(s) from %1 to %2? They are deleted here once %2 has them, and stay in Recently Deleted if the scripts here keep what they delete.</source>
        <translation>
            <numerusform>Déplacer %n sondage de %1 vers %2&#xa0;? Il est supprimé ici dès que %2 l’a reçu, et reste dans «&#xa0;Supprimés récemment&#xa0;» si les scripts d’ici gardent ce qu’ils suppriment.</numerusform>
            <numerusform>Déplacer %n sondages de %1 vers %2&#xa0;? Ils sont supprimés ici dès que %2 les a reçus, et restent dans «&#xa0;Supprimés récemment&#xa0;» si les scripts d’ici gardent ce qu’ils suppriment.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Copy %n poll(s) from %1 to %2, with their themes?</source>
        <translation>
            <numerusform>Copier %n sondage de %1 vers %2, avec son thème&#xa0;?</numerusform>
            <numerusform>Copier %n sondages de %1 vers %2, avec leurs thèmes&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The polls could not be read from %1.</source>
        <translation>Impossible de lire les sondages de %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The polls could not be read from %1: %2</source>
        <translation>Impossible de lire les sondages de %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The poll scripts on %1 are older than this program. Upload the newer scripts there to copy and move polls, back up and restore sites and get deleted polls back.</source>
        <translation>Les scripts de sondage de %1 sont plus anciens que ce programme. Envoyez-y les scripts plus récents pour copier et déplacer des sondages, sauvegarder et restaurer des sites et récupérer les sondages supprimés.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The polls could not be copied to %1.</source>
        <translation>Impossible de copier les sondages vers %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n poll(s) arrived there before the failure.</source>
        <translation>
            <numerusform>%n sondage y est arrivé avant l’échec.</numerusform>
            <numerusform>%n sondages y sont arrivés avant l’échec.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was deleted here.</source>
        <translation>Rien n’a été supprimé ici.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n poll(s) moved to %1.</source>
        <translation>
            <numerusform>%n sondage déplacé vers %1.</numerusform>
            <numerusform>%n sondages déplacés vers %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n poll(s) copied to %1.</source>
        <translation>
            <numerusform>%n sondage copié vers %1.</numerusform>
            <numerusform>%n sondages copiés vers %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Poll ids that changed there (update the pages that show them): %1.</source>
        <translation>Identifiants de sondage modifiés là-bas (mettez à jour les pages qui les affichent)&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n poll(s) did not arrive there and stay here.</source>
        <translation>
            <numerusform>%n sondage n’y est pas arrivé et reste ici.</numerusform>
            <numerusform>%n sondages n’y sont pas arrivés et restent ici.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The polls could not be deleted here; they are now on both sites.</source>
        <translation>Impossible de supprimer les sondages ici&#xa0;; ils sont maintenant sur les deux sites.</translation>
    </message>
    <message>
        <source>The backup could not be stored on this computer: %1</source>
        <translation>La sauvegarde n’a pas pu être enregistrée sur cet ordinateur : %1</translation>
    </message>
    <message>
        <source>The sites that may show the polls could not be read: %1</source>
        <translation>Les sites pouvant afficher les sondages n’ont pas pu être lus : %1</translation>
    </message>
    <message>
        <source>Voting Codes...</source>
        <translation>Codes de vote...</translation>
    </message>
    <message>
        <source>Import from WP-Polls...</source>
        <translation>Importer depuis WP-Polls...</translation>
    </message>
    <message>
        <source>Sites That May Show the Polls...</source>
        <translation>Sites pouvant afficher les sondages...</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the list of sites. %1 is chosen as soon as it has finished.</source>
        <translation>Une autre copie du programme modifie la liste des sites. %1 sera choisi dès qu’elle aura fini.</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Ne plus attendre</translation>
    </message>
    <message>
        <source>Waiting for the Sites</source>
        <translation>En attente des sites</translation>
    </message>
    <message>
        <source>The polls chosen make more than %1 MB, more than a copy between sites carries at once. Copy fewer polls at a time, or back up this site and restore the file on %2.</source>
        <translation>Les sondages choisis font plus de %1 Mo, plus qu’une copie entre sites n’en transporte à la fois. Copiez moins de sondages à la fois, ou sauvegardez ce site et restaurez le fichier sur %2.</translation>
    </message>
</context>
<context>
    <name>TfrmNews</name>
    <message>
        <location filename="../ui/dialogs/FNews.ui" line="+14"/>
        <location line="+31"/>
        <source>News</source>
        <translation>Nouvelles</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>News Title</source>
        <translation>Titre de la nouvelle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Published</source>
        <translation>Publiée</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FNews.cpp" line="+69"/>
        <source>News text</source>
        <translation>Texte de la nouvelle</translation>
    </message>
</context>
<context>
    <name>TfrmPoll</name>
    <message>
        <location filename="../ui/dialogs/FPoll.ui" line="+14"/>
        <source>Add Poll</source>
        <translation>Ajouter un sondage</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+359"/>
        <location line="+59"/>
        <source>&amp;Title:</source>
        <translation>&amp;Titre&#xa0;:</translation>
    </message>
    <message>
        <location line="-405"/>
        <source>&amp;Question:</source>
        <translation>&amp;Question&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Description: </source>
        <translation>&amp;Description&#xa0;: </translation>
    </message>
    <message>
        <location line="+23"/>
        <source> &amp;Width:</source>
        <translation> &amp;Largeur&#xa0;:</translation>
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
        <translation>Act&amp;if</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>T&amp;heme:</source>
        <translation>T&amp;hème&#xa0;:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Edit Theme</source>
        <translation>&amp;Modifier le thème</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+125"/>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+146"/>
        <source>Footer</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>Answer 1</source>
        <translation>Réponse 1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Answer 2</source>
        <translation>Réponse 2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Answer 3</source>
        <translation>Réponse 3</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+59"/>
        <source>&amp;URL:</source>
        <translation>&amp;URL&#xa0;:</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+59"/>
        <source>&amp;Image:</source>
        <translation>&amp;Image&#xa0;:</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+59"/>
        <source>&amp;Visible</source>
        <translation>&amp;Visible</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+45"/>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Question &amp;Type:</source>
        <translation>&amp;Type de question&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>One Answer (Radio Buttons)</source>
        <translation>Une réponse (boutons radio)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>One Answer (Drop Down Menu)</source>
        <translation>Une réponse (liste déroulante)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Multiple answers (Check Boxes)</source>
        <translation>Plusieurs réponses (cases à cocher)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Answers (Warning: If you make any changes on this section, all related responses will be deleted)</source>
        <translation>Réponses (attention&#xa0;: toute modification dans cette section supprime tous les votes associés)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Answer1</source>
        <translation>Réponse1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answer2</source>
        <translation>Réponse2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answer3</source>
        <translation>Réponse3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FPoll.cpp" line="+131"/>
        <location line="+5"/>
        <source>Edit Poll</source>
        <translation>Modifier le sondage</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Please provide a Poll Title.</source>
        <translation>Veuillez indiquer un titre de sondage.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please select a theme for this poll on the Theme page.</source>
        <translation>Veuillez choisir un thème pour ce sondage dans l’onglet Thème.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please select the unit of the poll&apos;s width.</source>
        <translation>Veuillez choisir l’unité de largeur du sondage.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the question type.</source>
        <translation>Veuillez choisir le type de question.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This poll title don&apos;t exists. Please close the edit windows and try again.</source>
        <translation>Ce titre de sondage n’existe pas. Fermez les fenêtres de modification et réessayez.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This poll title already exists. Please enter a new title.</source>
        <translation>Ce titre de sondage existe déjà. Veuillez saisir un nouveau titre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is a trouble editing this poll, please check your settings and your internet connection.</source>
        <translation>Un problème est survenu lors de la modification de ce sondage. Vérifiez vos paramètres et votre connexion Internet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a trouble adding this poll, please check your settings and your internet connection.</source>
        <translation>Un problème est survenu lors de l’ajout de ce sondage. Vérifiez vos paramètres et votre connexion Internet.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>A poll can have at most %1 answers.</source>
        <translation>Un sondage peut avoir au plus %1 réponses.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Edit Answer</source>
        <translation>Modifier la réponse</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FPollSchedule.cpp" line="+18"/>
        <source>&amp;Schedule and Results...</source>
        <translation>&amp;Calendrier et résultats...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set when voting opens and closes, and who sees the results.</source>
        <translation>Définir quand le vote s’ouvre et se ferme, et qui voit les résultats.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Newer poll scripts add vote integrity. Upload the scripts that came with this program to set it.</source>
        <translation>Des scripts de sondage plus récents ajoutent l’intégrité des votes. Envoyez les scripts fournis avec ce programme pour la configurer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The vote integrity mode could not be read: %1</source>
        <translation>Impossible de lire le mode d’intégrité des votes&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the new poll was not found in the list.</source>
        <translation>le nouveau sondage est introuvable dans la liste.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The poll was saved, but its schedule could not be saved: %1</source>
        <translation>Le sondage a été enregistré, mais pas son calendrier&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The poll was saved, but its vote integrity mode could not be saved: %1</source>
        <translation>Le sondage a été enregistré, mais pas son mode d’intégrité des votes&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FPollLanguage.cpp" line="+40"/>
        <source>Language of the poll&apos;s pages</source>
        <translation>Langue des pages du sondage</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+32"/>
        <source>Site&apos;s language</source>
        <translation>Langue du site</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>&amp;Language:</source>
        <translation>Lan&amp;gue&#xa0;:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Newer poll scripts add visitor languages. Upload the scripts that came with this program to set a poll&apos;s language.</source>
        <translation>Des scripts de sondage plus récents ajoutent les langues des visiteurs. Envoyez les scripts fournis avec ce programme pour choisir la langue d’un sondage.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The poll&apos;s language could not be read: %1</source>
        <translation>Impossible de lire la langue du sondage&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The site&apos;s language is %1.</source>
        <translation>La langue du site est %1.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The poll was saved, but its language could not be saved: %1</source>
        <translation>Le sondage a été enregistré, mais pas sa langue&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TfrmPreview</name>
    <message>
        <location filename="../ui/dialogs/FPreview.ui" line="+14"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Address:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FPreview.cpp" line="+18"/>
        <source>Page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>TfrmRestore</name>
    <message>
        <location filename="../ui/dialogs/FRestore.ui" line="+14"/>
        <source>Restore Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Add the backup&apos;s polls to the polls on the site</source>
        <translation>&amp;Ajouter les sondages de la sauvegarde à ceux du site</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Replace the polls on the site (they go to Recently Deleted)</source>
        <translation>&amp;Remplacer les sondages du site (ils vont dans «&#xa0;Supprimés récemment&#xa0;»)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restore the &amp;counts (votes per answer, voters, votes per day)</source>
        <translation>Restaurer les &amp;compteurs (votes par réponse, votants, votes par jour)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FRestore.cpp" line="+20"/>
        <source>Take the &amp;counts along (votes per answer, voters, votes per day)</source>
        <translation>Reprendre les &amp;compteurs (votes par réponse, votants, votes par jour)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move to Site</source>
        <translation>Déplacer vers un site</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy to Site</source>
        <translation>Copier vers un site</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup was written without counts.</source>
        <translation>La sauvegarde a été écrite sans les compteurs.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>an unnamed site</source>
        <translation>un site sans nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This backup of %1 was written on %2 (the site&apos;s time).</source>
        <translation>Cette sauvegarde, prise sur %1, date du %2 (heure du site).</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>It holds %n poll(s)</source>
        <translation>
            <numerusform>Elle contient %n sondage</numerusform>
            <numerusform>Elle contient %n sondages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n theme(s)</source>
        <translation>
            <numerusform>%n thème</numerusform>
            <numerusform>%n thèmes</numerusform>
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
    <message>
        <location line="+0"/>
        <source>no counts.</source>
        <translation>aucun compteur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore it into %1?</source>
        <translation>La restaurer dans %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TfrmResults</name>
    <message>
        <location filename="../ui/dialogs/FResults.ui" line="+14"/>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Loading results</source>
        <translation>Chargement des résultats</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;Answers</source>
        <translation>&amp;Réponses</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Answers with votes and shares</source>
        <translation>Réponses avec leurs votes et leurs parts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+95"/>
        <location line="+40"/>
        <location filename="../ui/dialogs/FResults.cpp" line="+169"/>
        <location filename="../ui/dialogs/FResultsIntegrity.cpp" line="+124"/>
        <source>Votes</source>
        <translation>Votes</translation>
    </message>
    <message>
        <location line="-130"/>
        <location line="+95"/>
        <source>Share</source>
        <translation>Part</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Votes per &amp;Day</source>
        <translation>Votes par &amp;jour</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Votes per &amp;Hour</source>
        <translation>Votes par &amp;heure</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Integrity</source>
        <translation>&amp;Intégrité</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Busiest &amp;networks (keyed hashes, never addresses):</source>
        <translation>Réseaux les plus &amp;actifs (empreintes à clé, jamais d’adresses)&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Busiest networks with their votes and shares</source>
        <translation>Réseaux les plus actifs avec leurs votes et leurs parts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../ui/dialogs/FResultsIntegrity.cpp" line="+2"/>
        <source>Suspicious</source>
        <translation>Suspects</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Discards &amp;made:</source>
        <translation>&amp;Mises à l’écart effectuées&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discards of suspicious votes</source>
        <translation>Mises à l’écart de votes suspects</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Made</source>
        <translation>Effectuée</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Discard &amp;Suspicious Votes...</source>
        <translation>Écarter les votes &amp;suspects...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Undo Discard</source>
        <translation>A&amp;nnuler la mise à l’écart</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Refresh</source>
        <translation>Ac&amp;tualiser</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Results as &amp;CSV...</source>
        <translation>Enregistrer les résultats en &amp;CSV...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Daily &amp;Votes as CSV...</source>
        <translation>Enregistrer les &amp;votes par jour en CSV...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Chart as &amp;PNG...</source>
        <translation>Enregistrer le graphique en &amp;PNG...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FResults.cpp" line="-99"/>
        <source>Chart of the votes per answer</source>
        <translation>Graphique des votes par réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart of the votes per day</source>
        <translation>Graphique des votes par jour</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Results: %1</source>
        <translation>Résultats&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Total votes: %1</source>
        <translation>Total des votes&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voters: %1</source>
        <translation>Votants&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not active</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scheduled: voting opens %1%2</source>
        <translation>Programmé&#xa0;: le vote s’ouvre %1%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closed: voting ended %1%2</source>
        <translation>Clos&#xa0;: le vote s’est terminé %1%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voting closes %1%2</source>
        <translation>Le vote se ferme %1%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visitors see the results always</source>
        <translation>Les visiteurs voient toujours les résultats</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visitors never see the results</source>
        <translation>Les visiteurs ne voient jamais les résultats</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visitors see the results after voting</source>
        <translation>Les visiteurs voient les résultats après avoir voté</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Votes per answer</source>
        <translation>Votes par réponse</translation>
    </message>
    <message>
        <location line="+32"/>
        <location filename="../ui/dialogs/FResultsIntegrity.cpp" line="+34"/>
        <source>No votes yet</source>
        <translation>Aucun vote pour l’instant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Votes per day</source>
        <translation>Votes par jour</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The results could not be refreshed: %1</source>
        <translation>Impossible d’actualiser les résultats&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The file &quot;%1&quot; could not be saved: %2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être enregistré&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save Results as CSV</source>
        <translation>Enregistrer les résultats en CSV</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 results.csv</source>
        <translation>%1 résultats.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Save Daily Votes as CSV</source>
        <translation>Enregistrer les votes par jour en CSV</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 per day.csv</source>
        <translation>%1 par jour.csv</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The chart could not be drawn as an image.</source>
        <translation>Le graphique n’a pas pu être dessiné en image.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Chart as PNG</source>
        <translation>Enregistrer le graphique en PNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 per day.png</source>
        <translation>%1 par jour.png</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 per hour.png</source>
        <translation>%1 par heure.png</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 results.png</source>
        <translation>%1 résultats.png</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PNG images (*.png);;All files (*)</source>
        <translation>Images PNG (*.png);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FResultsIntegrity.cpp" line="-105"/>
        <source>Chart of the votes per hour</source>
        <translation>Graphique des votes par heure</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Adaptive</source>
        <translation>Adaptative</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suspicious votes: %1</source>
        <translation>Votes suspects&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discarded votes: %1</source>
        <translation>Votes écartés&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Refused votes: %1</source>
        <translation>Votes refusés&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vote integrity: %1</source>
        <translation>Intégrité des votes&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Newer poll scripts add vote integrity: votes per hour, the busiest networks, and suspicious votes that you can discard.</source>
        <translation>Des scripts de sondage plus récents ajoutent l’intégrité des votes&#xa0;: votes par heure, réseaux les plus actifs et votes suspects que vous pouvez écarter.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vote integrity could not be read: %1</source>
        <translation>Impossible de lire l’intégrité des votes&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refused</source>
        <translation>Refusés</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Votes per hour</source>
        <translation>Votes par heure</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undone</source>
        <translation>Annulée</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>A discard can be undone only while the poll takes votes.</source>
        <translation>Une mise à l’écart ne peut être annulée que tant que le sondage accepte des votes.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Discard the 1 suspicious vote of this poll? It is taken out of the counts.</source>
        <translation>Écarter le vote suspect de ce sondage&#xa0;? Il est retiré des comptes.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Discard the %Ln suspicious votes of this poll? They are taken out of the counts.</source>
        <translation>
            <numerusform>Écarter le %Ln vote suspect de ce sondage&#xa0;? Il est retiré des comptes.</numerusform>
            <numerusform>Écarter les %Ln votes suspects de ce sondage&#xa0;? Ils sont retirés des comptes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Put the 1 vote of the discard made %1 back into the counts?</source>
        <translation>Remettre dans les comptes le vote de la mise à l’écart du %1&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Put the %Ln votes of the discard made %1 back into the counts?</source>
        <translation>
            <numerusform>Remettre dans les comptes le %Ln vote de la mise à l’écart du %1&#xa0;?</numerusform>
            <numerusform>Remettre dans les comptes les %Ln votes de la mise à l’écart du %1&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location line="-27"/>
        <source>You can undo this while the poll takes votes.</source>
        <translation>Vous pouvez annuler cette opération tant que le sondage accepte des votes.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The suspicious votes could not be discarded: %1</source>
        <translation>Impossible d’écarter les votes suspects&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There were no suspicious votes left to discard.</source>
        <translation>Il ne restait aucun vote suspect à écarter.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The discard could not be undone: %1</source>
        <translation>Impossible d’annuler la mise à l’écart&#xa0;: %1</translation>
    </message>
    <message>
        <source>Wid&amp;er networks (IPv4 /16, IPv6 /32; keyed hashes):</source>
        <translation>Rés&amp;eaux élargis (IPv4 /16, IPv6 /32 ; empreintes à clé) :</translation>
    </message>
    <message>
        <source>Busiest wider networks with their votes and shares</source>
        <translation>Réseaux élargis les plus actifs avec leurs votes et leurs parts</translation>
    </message>
    <message>
        <source>Wider network</source>
        <translation>Réseau élargi</translation>
    </message>
    <message>
        <source>Votes per hour &amp;for each answer (in brackets: of a surge):</source>
        <translation>Votes par heure p&amp;our chaque réponse (entre parenthèses : d’un afflux) :</translation>
    </message>
    <message>
        <source>Votes per hour for each answer, newest hour first</source>
        <translation>Votes par heure pour chaque réponse, heure la plus récente d’abord</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Limited to</source>
        <translation>Limité à</translation>
    </message>
    <message>
        <source>Double-click an answer&apos;s votes to review that hour&apos;s surge for discarding.</source>
        <translation>Double-cliquez sur les votes d’une réponse pour examiner l’afflux de cette heure en vue d’une mise à l’écart.</translation>
    </message>
    <message>
        <source>Without the site&apos;s voter key lately, so their visitors could not vote: %1. Copy pollkey.php there from another front end&apos;s poll folder.</source>
        <translation>Récemment sans la clé de vote du site, leurs visiteurs n’ont donc pas pu voter : %1. Copiez-y pollkey.php depuis le dossier des sondages d’un autre frontal.</translation>
    </message>
    <message>
        <source>Newer poll scripts add the votes per wider network and per hour for each answer, and show what a discard takes before it is made.</source>
        <translation>Des scripts de sondage plus récents ajoutent les votes par réseau élargi et par heure pour chaque réponse, et montrent ce qu’une mise à l’écart retire avant de la faire.</translation>
    </message>
    <message>
        <source>The spread of the votes could not be read: %1</source>
        <translation>La répartition des votes n’a pas pu être lue : %1</translation>
    </message>
    <message>
        <source>Networks with votes: %1</source>
        <translation>Réseaux avec des votes : %1</translation>
    </message>
    <message>
        <source>Wider networks: %1</source>
        <translation>Réseaux élargis : %1</translation>
    </message>
    <message>
        <source>Votes of a poll-wide surge still counted: %1</source>
        <translation>Votes d’un afflux sur tout le sondage encore comptés : %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active, its votes erased</source>
        <translation>Active, ses votes effacés</translation>
    </message>
    <message>
        <source>Suspicious votes</source>
        <translation>Votes suspects</translation>
    </message>
    <message>
        <source>networks %1</source>
        <translation>réseaux %1</translation>
    </message>
    <message>
        <source>answer %1</source>
        <translation>réponse %1</translation>
    </message>
    <message>
        <source>answers %1</source>
        <translation>réponses %1</translation>
    </message>
    <message>
        <source>hours %1 to %2</source>
        <translation>heures de %1 à %2</translation>
    </message>
    <message>
        <source>first</source>
        <translation>première</translation>
    </message>
    <message>
        <source>last</source>
        <translation>dernière</translation>
    </message>
    <message>
        <source>The votes of this discard were erased with the poll&apos;s voter records after the retention period.</source>
        <translation>Les votes de cette mise à l’écart ont été effacés avec les traces des votants du sondage après la durée de conservation.</translation>
    </message>
    <message>
        <source>What a discard would take could not be read: %1</source>
        <translation>Ce qu’une mise à l’écart retirerait n’a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>There were no votes left to discard.</source>
        <translation>Il ne restait aucun vote à mettre à l’écart.</translation>
    </message>
    <message>
        <source>Newer poll scripts show what a discard takes before it is made.</source>
        <translation>Des scripts de sondage plus récents montrent ce qu’une mise à l’écart retire avant de la faire.</translation>
    </message>
</context>
<context>
    <name>TfrmSchedule</name>
    <message>
        <location filename="../ui/dialogs/FSchedule.ui" line="+14"/>
        <source>Schedule and Results</source>
        <translation>Calendrier et résultats</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Voting &amp;opens:</source>
        <translation>&amp;Ouverture du vote&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+20"/>
        <source>yyyy-MM-dd HH:mm</source>
        <translation>dd/MM/yyyy HH:mm</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Opening date and time</source>
        <translation>Date et heure d’ouverture</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Voting &amp;closes:</source>
        <translation>&amp;Clôture du vote&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Closing date and time</source>
        <translation>Date et heure de clôture</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Visitors see the &amp;results:</source>
        <translation>Les visiteurs voient les &amp;résultats&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>After voting</source>
        <translation>Après avoir voté</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+37"/>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Never (only in the program)</source>
        <translation>Jamais (uniquement dans le programme)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vote &amp;integrity:</source>
        <translation>&amp;Intégrité des votes&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vote integrity</source>
        <translation>Intégrité des votes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adaptive</source>
        <translation>Adaptative</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Adaptive makes fast-voting networks work first; Always, every voter.</source>
        <translation>Adaptative fait d’abord travailler les réseaux qui votent vite&#xa0;; Toujours, chaque votant.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FSchedule.cpp" line="+57"/>
        <source>Times are in the site&apos;s time zone.</source>
        <translation>Les heures sont celles du fuseau horaire du site.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Times are in the site&apos;s time zone (%1).</source>
        <translation>Les heures sont celles du fuseau horaire du site (%1).</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Open while active</source>
        <translation>Ouvert tant qu’il est actif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens %1</source>
        <translation>S’ouvre %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes %1</source>
        <translation>Se ferme %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open %1 to %2</source>
        <translation>Ouvert du %1 au %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results always shown</source>
        <translation>résultats toujours affichés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results never shown</source>
        <translation>résultats jamais affichés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results after voting</source>
        <translation>résultats après le vote</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Voting must close after it opens.</source>
        <translation>Le vote doit se fermer après son ouverture.</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <location filename="../ui/dialogs/FSettings.ui" line="+14"/>
        <location filename="../ui/dialogs/FSettings.cpp" line="+329"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Site URL:</source>
        <translation>URL du &amp;site&#xa0;:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>MYSQL &amp;Host:</source>
        <translation>&amp;Hôte MySQL&#xa0;:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Polls &amp;Database:</source>
        <translation>&amp;Base de données des sondages&#xa0;:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Database &amp;User:</source>
        <translation>&amp;Utilisateur de la base&#xa0;:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>User &amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FSettings.cpp" line="-176"/>
        <source>stored password unreadable: type it again</source>
        <translation>mot de passe enregistré illisible&#xa0;: saisissez-le à nouveau</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>This Site URL starts with http://: anyone on the network path can read every request, including a code made from the database password, and try passwords against it offline. Use https:// if the site has it (Test Connection checks).</source>
        <translation>Cette URL de site commence par http://&#xa0;: toute personne sur le chemin réseau peut lire chaque requête, y compris un code dérivé du mot de passe de la base de données, et essayer des mots de passe hors ligne. Utilisez https:// si le site le permet («&#xa0;Tester la connexion&#xa0;» le vérifie).</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Test Connection</source>
        <translation>&amp;Tester la connexion</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The stored database password could not be read on this computer. Type it again in User Password.</source>
        <translation>Le mot de passe de la base de données enregistré n’a pas pu être lu sur cet ordinateur. Saisissez-le à nouveau dans Mot de passe.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Quorvex shows its texts in the chosen language when it is next started.</source>
        <translation>Quorvex affichera ses textes dans la langue choisie au prochain démarrage.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The same site answers on https://, where nobody on the way can read the requests. Use %1 as the Site URL?</source>
        <translation>Le même site répond en https://, où personne sur le chemin ne peut lire les requêtes. Utiliser %1 comme URL du site&#xa0;?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Sit&amp;e:</source>
        <translation>Sit&amp;e&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The site whose values are shown. Choosing another one keeps what you typed for this one.</source>
        <translation>Le site dont les valeurs sont affichées. En choisir un autre conserve ce que vous avez saisi pour celui-ci.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ne&amp;w...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds a site and shows its values, empty, to fill in</source>
        <translation>Ajoute un site et affiche ses valeurs, vides, à remplir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;name...</source>
        <translation>&amp;Renommer...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Renames the site shown</source>
        <translation>Renomme le site affiché</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remo&amp;ve</source>
        <translation>Ret&amp;irer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removes the site shown from this program; its polls stay on the site</source>
        <translation>Retire le site affiché de ce programme&#xa0;; ses sondages restent sur le site</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Settings - %1</source>
        <translation>Paramètres - %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>New Site</source>
        <translation>Nouveau site</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name of the new site:</source>
        <translation>Nom du nouveau site&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Rename Site</source>
        <translation>Renommer le site</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New name of %1:</source>
        <translation>Nouveau nom de %1&#xa0;:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Remove %1 from this program? Its values and stored password are deleted from this computer; its polls stay on the site.</source>
        <translation>Retirer %1 de ce programme&#xa0;? Ses valeurs et son mot de passe enregistré sont effacés de cet ordinateur&#xa0;; ses sondages restent sur le site.</translation>
    </message>
</context>
<context>
    <name>TfrmTheme</name>
    <message>
        <location filename="../ui/dialogs/FTheme.ui" line="+14"/>
        <source>Edit Theme</source>
        <translation>Modifier le thème</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Theme Title:</source>
        <translation>Titre du thème&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Poll Border Width:</source>
        <translation>Largeur de la bordure&#xa0;:</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+81"/>
        <location line="+91"/>
        <source>Background Color:</source>
        <translation>Couleur de fond&#xa0;:</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>Poll Border Color:</source>
        <translation>Couleur de la bordure&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Result Bars Color:</source>
        <translation>Couleur des barres&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Button Text:</source>
        <translation>Texte du bouton&#xa0;:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Header Settings</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+91"/>
        <location line="+78"/>
        <location line="+78"/>
        <source>Fore Color:</source>
        <translation>Couleur du texte&#xa0;:</translation>
    </message>
    <message>
        <location line="-234"/>
        <location line="+91"/>
        <location line="+78"/>
        <location line="+78"/>
        <source>Font Name:</source>
        <translation>Police&#xa0;:</translation>
    </message>
    <message>
        <location line="-234"/>
        <location line="+91"/>
        <location line="+78"/>
        <location line="+78"/>
        <source>Font Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <location line="-222"/>
        <source>Footer Settings</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Question Settings</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Answers Settings</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>&amp;Save Changes</source>
        <translation>&amp;Enregistrer les modifications</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save as &amp;New</source>
        <translation>Enregistrer comme &amp;nouveau</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FTheme.cpp" line="+20"/>
        <source>There is a trouble editing this theme, please check your settings and your internet connection.</source>
        <translation>Un problème est survenu lors de la modification de ce thème. Vérifiez vos paramètres et votre connexion Internet.</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>theme title</source>
        <translation>titre du thème</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>button text</source>
        <translation>texte du bouton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>header font</source>
        <translation>police de l’en-tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer font</source>
        <translation>police du pied de page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question font</source>
        <translation>police de la question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answers font</source>
        <translation>police des réponses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>theme id</source>
        <translation>identifiant du thème</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>This theme don&apos;t exists. Please close the edit windows and try again.</source>
        <translation>Ce thème n’existe pas. Fermez les fenêtres de modification et réessayez.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The theme was saved, but the list of themes could not be reloaded. Close the poll editor and open it again to use the new theme.</source>
        <translation>Le thème a été enregistré, mais la liste des thèmes n’a pas pu être rechargée. Fermez l’éditeur de sondage et rouvrez-le pour utiliser le nouveau thème.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This theme already exists. Please enter other theme title.</source>
        <translation>Ce thème existe déjà. Veuillez saisir un autre titre de thème.</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/FThemeContrast.cpp" line="+18"/>
        <source>Contrast warning</source>
        <translation>Avertissement de contraste</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>header text on the header</source>
        <translation>texte de l’en-tête sur l’en-tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>footer text on the footer</source>
        <translation>texte du pied de page sur le pied de page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question on the poll background</source>
        <translation>question sur le fond du sondage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answers on the poll background</source>
        <translation>réponses sur le fond du sondage</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 (%2:1)</source>
        <translation>%1 (%2:1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hard to read for some visitors: %1. Text needs a contrast of at least 4.5:1 (WCAG AA).</source>
        <translation>Difficile à lire pour certains visiteurs&#xa0;: %1. Le texte doit avoir un contraste d’au moins 4,5:1 (WCAG AA).</translation>
    </message>
</context>
<context>
    <name>TfrmTrash</name>
    <message>
        <location filename="../ui/dialogs/FTrash.ui" line="+14"/>
        <source>Recently Deleted</source>
        <translation>Supprimés récemment</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Recently deleted polls</source>
        <translation>Sondages supprimés récemment</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Poll Title</source>
        <translation>Titre du sondage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deleted</source>
        <translation>Supprimé le</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deleted for Good</source>
        <translation>Suppression définitive</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Voters</source>
        <translation>Votants</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Keep deleted polls for</source>
        <translation>&amp;Conserver les sondages supprimés pendant</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Set Period</source>
        <translation>&amp;Définir la durée</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Delete Now</source>
        <translation>&amp;Supprimer maintenant</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete &amp;All Now</source>
        <translation>&amp;Tout supprimer maintenant</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/dialogs/FTrash.cpp" line="+20"/>
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The list of recently deleted polls could not be loaded.</source>
        <translation>Impossible de charger la liste des sondages supprimés récemment.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No deleted polls are kept on this site.</source>
        <translation>Ce site ne garde aucun sondage supprimé.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The site keeps %n deleted poll(s). Select polls to restore them or to delete them for good.</source>
        <translation>
            <numerusform>Le site garde %n sondage supprimé. Sélectionnez des sondages pour les restaurer ou les supprimer définitivement.</numerusform>
            <numerusform>Le site garde %n sondages supprimés. Sélectionnez des sondages pour les restaurer ou les supprimer définitivement.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Site time: %1 (%2)</source>
        <translation>Heure du site&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The selected polls could not be restored.</source>
        <translation>Impossible de restaurer les sondages sélectionnés.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is now %2</source>
        <translation>%1 devient %2</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n poll(s) restored.</source>
        <translation>
            <numerusform>%n sondage restauré.</numerusform>
            <numerusform>%n sondages restaurés.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Poll ids that changed (update the pages that show them): %1.</source>
        <translation>Identifiants de sondage modifiés (mettez à jour les pages qui les affichent)&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>Delete the %n selected poll(s) for good, with their answers and counts? This cannot be undone.</source>
        <translation>
            <numerusform>Supprimer définitivement %n sondage sélectionné, avec ses réponses et ses compteurs&#xa0;? Cette action est irréversible.</numerusform>
            <numerusform>Supprimer définitivement les %n sondages sélectionnés, avec leurs réponses et leurs compteurs&#xa0;? Cette action est irréversible.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete every recently deleted poll for good, with their answers and counts? This cannot be undone.</source>
        <translation>Supprimer définitivement tous les sondages supprimés récemment, avec leurs réponses et leurs compteurs&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The polls could not be deleted for good.</source>
        <translation>Impossible de supprimer définitivement les sondages.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The period could not be set.</source>
        <translation>Impossible de définir la durée.</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <location filename="../publisher/UpdateManifest.cpp" line="+45"/>
        <source>A file line of the manifest is malformed.</source>
        <translation>Une ligne de fichier du manifeste est mal formée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A file line of the manifest has an unknown flag.</source>
        <translation>Une ligne de fichier du manifeste a un indicateur inconnu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A file line of the manifest has a bad size.</source>
        <translation>Une ligne de fichier du manifeste a une taille incorrecte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A file line of the manifest has a bad SHA-256.</source>
        <translation>Une ligne de fichier du manifeste a une empreinte SHA-256 incorrecte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A path in the manifest is not valid UTF-8.</source>
        <translation>Un chemin du manifeste n’est pas en UTF-8 valide.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The manifest names an empty or overlong path.</source>
        <translation>Le manifeste contient un chemin vide ou trop long.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The path &quot;%1&quot; holds a character that paths may not hold.</source>
        <translation>Le chemin «&#xa0;%1&#xa0;» contient un caractère interdit dans les chemins.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The path &quot;%1&quot; is not a plain relative path.</source>
        <translation>Le chemin «&#xa0;%1&#xa0;» n’est pas un simple chemin relatif.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The path &quot;%1&quot; holds a name that Windows reads as another file or a device.</source>
        <translation>Le chemin «&#xa0;%1&#xa0;» contient un nom que Windows lit comme un autre fichier ou un périphérique.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The path &quot;%1&quot; is reserved for the updater&apos;s work.</source>
        <translation>Le chemin «&#xa0;%1&#xa0;» est réservé au travail du programme de mise à jour.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+7"/>
        <source>The manifest is malformed.</source>
        <translation>Le manifeste est mal formé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The manifest&apos;s program name is not valid UTF-8.</source>
        <translation>Le nom du programme dans le manifeste n’est pas en UTF-8 valide.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The manifest&apos;s version is not a number.</source>
        <translation>La version du manifeste n’est pas un nombre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The manifest&apos;s issue date is malformed.</source>
        <translation>La date de publication du manifeste est mal formée.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The manifest names &quot;%1&quot; twice.</source>
        <translation>Le manifeste cite «&#xa0;%1&#xa0;» deux fois.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The manifest names &quot;%1&quot; both as a file and as a folder.</source>
        <translation>Le manifeste cite «&#xa0;%1&#xa0;» à la fois comme fichier et comme dossier.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../publisher/UpdaterRun.cpp" line="+38"/>
        <source>This updater was built without the maker&apos;s update key, so it cannot check any update.</source>
        <translation>Ce programme de mise à jour a été compilé sans la clé de mise à jour de l’éditeur&#xa0;: il ne peut vérifier aucune mise à jour.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update manifest could not be downloaded: %1</source>
        <translation>Impossible de télécharger le manifeste de mise à jour&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The manifest&apos;s signature could not be downloaded: %1</source>
        <translation>Impossible de télécharger la signature du manifeste&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The update manifest is not signed by the maker. Nothing was changed.</source>
        <translation>Le manifeste de mise à jour n’est pas signé par l’éditeur. Rien n’a été modifié.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update is for another program (%1).</source>
        <translation>La mise à jour concerne un autre programme (%1).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 was not found, so it was not started again.</source>
        <translation>%1 est introuvable&#xa0;: il n’a donc pas été relancé.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be started again: %2</source>
        <translation>Impossible de relancer %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Started %1 again.</source>
        <translation>%1 a été relancé.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Waiting for the program to close.</source>
        <translation>En attente de la fermeture du programme.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The program did not close. Nothing was changed.</source>
        <translation>Le programme ne s’est pas fermé. Rien n’a été modifié.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another copy of the program is still running from this folder. Close it, then update again. Nothing was changed.</source>
        <translation>Une autre copie du programme s’exécute encore depuis ce dossier. Fermez-la, puis relancez la mise à jour. Rien n’a été modifié.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Version %1 is already installed; the update folder holds %2.</source>
        <translation>La version %1 est déjà installée&#xa0;; le dossier de mise à jour contient la %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update folder&apos;s release (issued %1) is older than the installed one (issued %2). Nothing was changed.</source>
        <translation>La version du dossier de mise à jour (publiée le %1) est plus ancienne que celle installée (publiée le %2). Rien n’a été modifié.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Downloading version %1 (%n file(s)).</source>
        <translation>
            <numerusform>Téléchargement de la version %1 (%n fichier).</numerusform>
            <numerusform>Téléchargement de la version %1 (%n fichiers).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was changed.</source>
        <translation>Rien n’a été modifié.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version %1 is installed.</source>
        <translation>La version %1 est installée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The previous version was restored.</source>
        <translation>La version précédente a été restaurée.</translation>
    </message>
</context>
<context>
    <name>WebViews</name>
    <message>
        <location filename="../ui/widgets/WebViews.cpp" line="+49"/>
        <source>%1 was not found beside the program.</source>
        <translation>%1 est introuvable à côté du programme.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The embedded browser is not available: %1</source>
        <translation>Le navigateur intégré n’est pas disponible&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CodeSheet</name>
    <message>
        <source>The link of code %1 is too long for a QR code.</source>
        <translation>Le lien du code %1 est trop long pour un code QR.</translation>
    </message>
    <message>
        <source>Voting codes: %1</source>
        <translation>Codes de vote : %1</translation>
    </message>
    <message>
        <source>The PDF could not be started.</source>
        <translation>Le PDF n’a pas pu être commencé.</translation>
    </message>
</context>
<context>
    <name>TFramingClient</name>
    <message>
        <source>Newer poll scripts keep the list of sites that may show your polls in a frame. Upload the scripts that came with this program to choose them here.</source>
        <translation>Des scripts de sondage plus récents tiennent la liste des sites qui peuvent afficher vos sondages dans un cadre. Envoyez les scripts fournis avec ce programme pour les choisir ici.</translation>
    </message>
    <message>
        <source>The scripts refused the list: each line must be a site address such as https://www.example.com, and the whole list must stay under 2,000 characters.</source>
        <translation>Les scripts ont refusé la liste : chaque ligne doit être une adresse de site comme https://www.example.com, et la liste entière doit rester sous 2 000 caractères.</translation>
    </message>
    <message>
        <source>The server refused the value of &quot;%1&quot;.</source>
        <translation>Le serveur a refusé la valeur de « %1 ».</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be read.</source>
        <translation>La réponse du serveur n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a framing choice.</source>
        <translation>« %1 » n’est pas un choix d’affichage en cadre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a site address such as https://www.example.com.</source>
        <translation>« %1 » n’est pas une adresse de site comme https://www.example.com.</translation>
    </message>
</context>
<context>
    <name>TfrmDiscardPreview</name>
    <message>
        <source>Discard Votes</source>
        <translation>Mettre des votes à l’écart</translation>
    </message>
    <message>
        <source>Reasons</source>
        <translation>Motifs</translation>
    </message>
    <message>
        <source>Sent &amp;without the poll&apos;s form</source>
        <translation>Envoyés &amp;sans le formulaire du sondage</translation>
    </message>
    <message>
        <source>F&amp;orged or reused challenge</source>
        <translation>Défi &amp;falsifié ou réutilisé</translation>
    </message>
    <message>
        <source>Answered &amp;faster than people read</source>
        <translation>Répondus plus &amp;vite qu’on ne lit</translation>
    </message>
    <message>
        <source>&amp;Burst beyond a network&apos;s pace</source>
        <translation>&amp;Rafale au-delà du rythme d’un réseau</translation>
    </message>
    <message>
        <source>Ballots of a poll-wide s&amp;urge</source>
        <translation>Bulletins d’un &amp;afflux sur tout le sondage</translation>
    </message>
    <message>
        <source>&amp;Networks (none ticked: all):</source>
        <translation>Réseau&amp;x (aucun coché : tous) :</translation>
    </message>
    <message>
        <source>Networks to limit the discard to</source>
        <translation>Réseaux auxquels limiter la mise à l’écart</translation>
    </message>
    <message>
        <source>&amp;Answers (none ticked: all):</source>
        <translation>Répo&amp;nses (aucune cochée : toutes) :</translation>
    </message>
    <message>
        <source>Answers to limit the discard to</source>
        <translation>Réponses auxquelles limiter la mise à l’écart</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation>&amp;De :</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Jusqu’à :</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>A&amp;perçu</translation>
    </message>
    <message>
        <source>What the discard takes out</source>
        <translation>Ce que la mise à l’écart retire</translation>
    </message>
    <message>
        <source>Taken out</source>
        <translation>Retirés</translation>
    </message>
    <message>
        <source>Votes</source>
        <translation>Votes</translation>
    </message>
    <message>
        <source>&amp;Discard Votes...</source>
        <translation>&amp;Mettre les votes à l’écart...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose which kept votes to take out of the counts. The preview shows what the discard takes, by reason, by network and for each answer; nothing changes until you confirm.</source>
        <translation>Choisissez quels votes conservés retirer des compteurs. L’aperçu montre ce que la mise à l’écart retire, par motif, par réseau et pour chaque réponse ; rien ne change avant votre confirmation.</translation>
    </message>
    <message>
        <source>Every ballot that came in while the whole poll took votes faster than people do, people&apos;s votes among them. Discard these only when the surge was a cheat.</source>
        <translation>Chaque bulletin arrivé pendant que le sondage entier recevait des votes plus vite que des personnes ne votent, y compris les votes de personnes. Ne les mettez à l’écart que si l’afflux était une tricherie.</translation>
    </message>
    <message>
        <source>Any hour</source>
        <translation>N’importe quelle heure</translation>
    </message>
    <message>
        <source>Sent without the poll&apos;s form</source>
        <translation>Envoyés sans le formulaire du sondage</translation>
    </message>
    <message>
        <source>Forged or reused challenge</source>
        <translation>Défi falsifié ou réutilisé</translation>
    </message>
    <message>
        <source>Answered faster than people read</source>
        <translation>Répondus plus vite qu’on ne lit</translation>
    </message>
    <message>
        <source>Burst beyond a network&apos;s pace</source>
        <translation>Rafale au-delà du rythme d’un réseau</translation>
    </message>
    <message>
        <source>Ballots of a poll-wide surge</source>
        <translation>Bulletins d’un afflux sur tout le sondage</translation>
    </message>
    <message>
        <source>%1 (wider): %2</source>
        <translation>%1 (élargi) : %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Tick at least one reason.</source>
        <translation>Cochez au moins un motif.</translation>
    </message>
    <message>
        <source>The last hour comes before the first.</source>
        <translation>La dernière heure précède la première.</translation>
    </message>
    <message>
        <source>The preview could not be read: %1</source>
        <translation>L’aperçu n’a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>No counted votes match these choices.</source>
        <translation>Aucun vote compté ne correspond à ces choix.</translation>
    </message>
    <message>
        <source>The discard takes out 1 vote.</source>
        <translation>La mise à l’écart retire 1 vote.</translation>
    </message>
    <message numerus="yes">
        <source>The discard takes out %Ln votes.</source>
        <translation>
            <numerusform>La mise à l’écart retire %Ln vote.</numerusform>
            <numerusform>La mise à l’écart retire %Ln votes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Networks: %1</source>
        <translation>Réseaux : %1</translation>
    </message>
    <message>
        <source>Wider networks: %1</source>
        <translation>Réseaux élargis : %1</translation>
    </message>
    <message>
        <source>Hours: %1 to %2</source>
        <translation>Heures : de %1 à %2</translation>
    </message>
    <message>
        <source>A surge&apos;s ballots include people who voted during it.</source>
        <translation>Les bulletins d’un afflux comprennent des personnes qui ont voté pendant celui-ci.</translation>
    </message>
    <message>
        <source>By reason</source>
        <translation>Par motif</translation>
    </message>
    <message>
        <source>By network (keyed hashes, never addresses)</source>
        <translation>Par réseau (empreintes à clé, jamais d’adresses)</translation>
    </message>
    <message>
        <source>Other networks: %1</source>
        <translation>Autres réseaux : %1</translation>
    </message>
    <message>
        <source>By wider network</source>
        <translation>Par réseau élargi</translation>
    </message>
    <message>
        <source>For each answer</source>
        <translation>Pour chaque réponse</translation>
    </message>
    <message>
        <source>The choices changed: press Preview to see what they take out.</source>
        <translation>Les choix ont changé : cliquez sur Aperçu pour voir ce qu’ils retirent.</translation>
    </message>
    <message>
        <source>Discard the 1 vote this preview shows? It is taken out of the counts.</source>
        <translation>Mettre à l’écart le vote que montre cet aperçu ? Il est retiré des compteurs.</translation>
    </message>
    <message numerus="yes">
        <source>Discard the %Ln votes this preview shows? They are taken out of the counts.</source>
        <translation>
            <numerusform>Mettre à l’écart le %Ln vote que montre cet aperçu ? Il est retiré des compteurs.</numerusform>
            <numerusform>Mettre à l’écart les %Ln votes que montre cet aperçu ? Ils sont retirés des compteurs.</numerusform>
        </translation>
    </message>
    <message>
        <source>You can undo this while the poll takes votes.</source>
        <translation>Vous pouvez l’annuler tant que le sondage prend des votes.</translation>
    </message>
    <message>
        <source>The votes could not be discarded: %1</source>
        <translation>Les votes n’ont pas pu être mis à l’écart : %1</translation>
    </message>
</context>
<context>
    <name>TfrmFraming</name>
    <message>
        <source>Sites That May Show the Polls</source>
        <translation>Sites pouvant afficher les sondages</translation>
    </message>
    <message>
        <source>Other sites show a poll by putting it in a frame on their pages. A page that frames a poll could also hide it under its own buttons and turn its visitors&apos; clicks into votes, so choose which sites may do so.</source>
        <translation>D’autres sites affichent un sondage en le plaçant dans un cadre sur leurs pages. Une page qui encadre un sondage pourrait aussi le cacher sous ses propres boutons et changer les clics de ses visiteurs en votes ; choisissez donc quels sites peuvent le faire.</translation>
    </message>
    <message>
        <source>&amp;Only this site and the sites listed below</source>
        <translation>&amp;Seulement ce site et les sites listés ci-dessous</translation>
    </message>
    <message>
        <source>&amp;Any site</source>
        <translation>&amp;N’importe quel site</translation>
    </message>
    <message>
        <source>&amp;Sites, one address per line (https://www.example.com; https://*.example.com for all its subdomains):</source>
        <translation>S&amp;ites, une adresse par ligne (https://www.example.com ; https://*.example.com pour tous ses sous-domaines) :</translation>
    </message>
    <message>
        <source>Sites that may show the polls</source>
        <translation>Sites pouvant afficher les sondages</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Your site ran before this choice existed, so any site may still show its polls in a frame, as before. Sites set up with the newer scripts allow only their own pages and the sites their owner lists. Choose below: nothing changes until you press Ok.</source>
        <translation>Votre site fonctionnait avant que ce choix n’existe, donc n’importe quel site peut toujours afficher ses sondages dans un cadre, comme avant. Les sites installés avec les scripts plus récents n’autorisent que leurs propres pages et les sites que leur propriétaire liste. Choisissez ci-dessous : rien ne change avant que vous cliquiez sur OK.</translation>
    </message>
    <message>
        <source>Until then the list is kept in polloptions.php beside the poll scripts. Add this line to it, or add the addresses to the list that is there:</source>
        <translation>D’ici là, la liste se trouve dans polloptions.php à côté des scripts de sondage. Ajoutez-y cette ligne, ou ajoutez les adresses à la liste qui s’y trouve :</translation>
    </message>
    <message>
        <source>Put the addresses of your sites in place of the example. Without the line any site may show the polls in a frame.</source>
        <translation>Mettez les adresses de vos sites à la place de l’exemple. Sans cette ligne, n’importe quel site peut afficher les sondages dans un cadre.</translation>
    </message>
    <message>
        <source>polloptions.php beside the scripts lets these sites show the polls too ($frame_ancestors; change them there): %1. While it lists any, only this site, those sites and the sites above may show the polls.</source>
        <translation>polloptions.php à côté des scripts permet aussi à ces sites d’afficher les sondages ($frame_ancestors ; modifiez-les là) : %1. Tant qu’il en liste, seuls ce site, ces sites et les sites ci-dessus peuvent afficher les sondages.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a site address. Write each site as https://www.example.com, or https://*.example.com for all its subdomains.</source>
        <translation>« %1 » n’est pas une adresse de site. Écrivez chaque site sous la forme https://www.example.com, ou https://*.example.com pour tous ses sous-domaines.</translation>
    </message>
    <message>
        <source>The sites that may show the polls could not be saved: %1</source>
        <translation>Les sites pouvant afficher les sondages n’ont pas pu être enregistrés : %1</translation>
    </message>
</context>
<context>
    <name>TfrmVotingCodes</name>
    <message>
        <source>Voting Codes</source>
        <translation>Codes de vote</translation>
    </message>
    <message>
        <source>&amp;Codes to make:</source>
        <translation>&amp;Codes à créer :</translation>
    </message>
    <message>
        <source>&amp;Make Codes</source>
        <translation>&amp;Générer les codes</translation>
    </message>
    <message>
        <source>Codes made now. The site keeps only a fingerprint of each, so they are shown only this once: export or print them before closing.</source>
        <translation>Codes créés maintenant. Le site ne garde qu’une empreinte de chacun, ils ne sont donc montrés que cette fois : exportez-les ou imprimez-les avant de fermer.</translation>
    </message>
    <message>
        <source>Codes made now</source>
        <translation>Codes créés maintenant</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>&amp;Print Sheet to PDF...</source>
        <translation>&amp;Imprimer la feuille en PDF...</translation>
    </message>
    <message>
        <source>Re&amp;voke a code:</source>
        <translation>Ré&amp;voquer un code :</translation>
    </message>
    <message>
        <source>7K3M-Q9TD-X2HB</source>
        <translation>7K3M-Q9TD-X2HB</translation>
    </message>
    <message>
        <source>&amp;Revoke</source>
        <translation>&amp;Révoquer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Poll: %1</source>
        <translation>Sondage : %1</translation>
    </message>
    <message>
        <source>This poll is open: anyone can vote in it. From its first code on, it takes votes only with a code, each once.</source>
        <translation>Ce sondage est ouvert : tout le monde peut y voter. Dès son premier code, il ne prend les votes qu’avec un code, chacun une fois.</translation>
    </message>
    <message>
        <source>This poll takes votes only with a code. Codes made: %1, used: %2, revoked: %3. Which code voted, and how, is not recorded.</source>
        <translation>Ce sondage ne prend les votes qu’avec un code. Codes créés : %1, utilisés : %2, révoqués : %3. Quel code a voté, et comment, n’est pas enregistré.</translation>
    </message>
    <message numerus="yes">
        <source>From its first code on, the poll &quot;%1&quot; takes votes only with a code, each once. Make %n code(s)?</source>
        <translation>
            <numerusform>Dès son premier code, le sondage « %1 » ne prend les votes qu’avec un code, chacun une fois. Créer %n code ?</numerusform>
            <numerusform>Dès son premier code, le sondage « %1 » ne prend les votes qu’avec un code, chacun une fois. Créer %n codes ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new code(s). Export or print them now: the site cannot show them again.</source>
        <translation>
            <numerusform>%n nouveau code. Exportez-le ou imprimez-le maintenant : le site ne peut plus le montrer.</numerusform>
            <numerusform>%n nouveaux codes. Exportez-les ou imprimez-les maintenant : le site ne peut plus les montrer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Voting Codes</source>
        <translation>Exporter les codes de vote</translation>
    </message>
    <message>
        <source>voting codes %1.csv</source>
        <translation>codes de vote %1.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be saved: %2</source>
        <translation>Le fichier « %1 » n’a pas pu être enregistré : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n code(s) with their personal links saved to %1.</source>
        <translation>
            <numerusform>%n code avec son lien personnel enregistré dans %1.</numerusform>
            <numerusform>%n codes avec leurs liens personnels enregistrés dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print Voting Codes</source>
        <translation>Imprimer les codes de vote</translation>
    </message>
    <message>
        <source>voting codes %1.pdf</source>
        <translation>codes de vote %1.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message numerus="yes">
        <source>The sheet of %n code(s) is in %1, ready to print and cut apart.</source>
        <translation>
            <numerusform>La feuille de %n code est dans %1, prête à imprimer et à découper.</numerusform>
            <numerusform>La feuille de %n codes est dans %1, prête à imprimer et à découper.</numerusform>
        </translation>
    </message>
    <message>
        <source>Revoke the code %1? It can no longer vote; a vote it cast stays.</source>
        <translation>Révoquer le code %1 ? Il ne pourra plus voter ; un vote déjà exprimé avec lui reste.</translation>
    </message>
    <message>
        <source>The code %1 is revoked.</source>
        <translation>Le code %1 est révoqué.</translation>
    </message>
    <message>
        <source>The codes made now are not saved, and the site cannot show them again. Close anyway?</source>
        <translation>Les codes créés maintenant ne sont pas enregistrés, et le site ne peut plus les montrer. Fermer quand même ?</translation>
    </message>
</context>
<context>
    <name>TfrmWpImport</name>
    <message>
        <source>Import from WP-Polls</source>
        <translation>Importer depuis WP-Polls</translation>
    </message>
    <message>
        <source>Brings WP-Polls&apos; polls with their votes and voters into this site. The site&apos;s scripts read WordPress&apos;s tables in a database on their own server: leave Database empty when WordPress shares the scripts&apos; database. Preview writes nothing; importing again adds no poll and changes no count.</source>
        <translation>Apporte sur ce site les sondages de WP-Polls avec leurs votes et leurs votants. Les scripts du site lisent les tables de WordPress dans une base de données de leur propre serveur : laissez Base de données vide quand WordPress partage la base des scripts. L’aperçu n’écrit rien ; importer à nouveau n’ajoute aucun sondage et ne change aucun compteur.</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Base de données :</translation>
    </message>
    <message>
        <source>Database that holds WordPress&apos;s tables</source>
        <translation>Base de données qui contient les tables de WordPress</translation>
    </message>
    <message>
        <source>The scripts&apos; own database</source>
        <translation>La base de données des scripts</translation>
    </message>
    <message>
        <source>Table &amp;prefix:</source>
        <translation>&amp;Préfixe de table :</translation>
    </message>
    <message>
        <source>WordPress&apos;s table prefix</source>
        <translation>Préfixe de table de WordPress</translation>
    </message>
    <message>
        <source>$table_prefix in WordPress&apos;s wp-config.php</source>
        <translation>$table_prefix dans le wp-config.php de WordPress</translation>
    </message>
    <message>
        <source>&amp;WordPress site:</source>
        <translation>Site &amp;WordPress :</translation>
    </message>
    <message>
        <source>Address of the WordPress site</source>
        <translation>Adresse du site WordPress</translation>
    </message>
    <message>
        <source>The address of the WordPress site whose posts will show the polls</source>
        <translation>L’adresse du site WordPress dont les articles afficheront les sondages</translation>
    </message>
    <message>
        <source>WP-Polls&apos; poll&amp;s:</source>
        <translation>&amp;Sondages de WP-Polls :</translation>
    </message>
    <message>
        <source>WP-Polls&apos; polls</source>
        <translation>Sondages de WP-Polls</translation>
    </message>
    <message>
        <source>WP-Polls ID</source>
        <translation>ID WP-Polls</translation>
    </message>
    <message>
        <source>Poll Title</source>
        <translation>Titre du sondage</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Votes</source>
        <translation>Votes</translation>
    </message>
    <message>
        <source>Voters</source>
        <translation>Votants</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Progression de l’importation</translation>
    </message>
    <message>
        <source>Import status</source>
        <translation>État de l’importation</translation>
    </message>
    <message>
        <source>P&amp;review</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>What would become of each poll; writes nothing</source>
        <translation>Ce que deviendrait chaque sondage ; n’écrit rien</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Reading WP-Polls&apos; tables...</source>
        <translation>Lecture des tables de WP-Polls...</translation>
    </message>
    <message>
        <source>Importing the polls of WP-Polls...</source>
        <translation>Importation des sondages de WP-Polls...</translation>
    </message>
    <message>
        <source>WP-Polls&apos; polls could not be read.</source>
        <translation>Les sondages de WP-Polls n’ont pas pu être lus.</translation>
    </message>
    <message>
        <source>WP-Polls&apos; polls were not imported.</source>
        <translation>Les sondages de WP-Polls n’ont pas été importés.</translation>
    </message>
    <message>
        <source>Will be imported</source>
        <translation>Sera importé</translation>
    </message>
    <message>
        <source>Imported as poll %1</source>
        <translation>Importé comme sondage %1</translation>
    </message>
    <message>
        <source>Imported before as poll %1: left as it is</source>
        <translation>Déjà importé comme sondage %1 : laissé tel quel</translation>
    </message>
    <message>
        <source>Will be skipped</source>
        <translation>Sera ignoré</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>WP-Polls&apos; tables hold no polls.</source>
        <translation>Les tables de WP-Polls ne contiennent aucun sondage.</translation>
    </message>
    <message>
        <source>To be imported: %1. Imported before, left as they are: %2. To be skipped: %3. Nothing was written.</source>
        <translation>À importer : %1. Déjà importés, laissés tels quels : %2. À ignorer : %3. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Imported: %1. Imported before, left as they are: %2. Skipped: %3.</source>
        <translation>Importés : %1. Déjà importés, laissés tels quels : %2. Ignorés : %3.</translation>
    </message>
    <message>
        <source>%1 is among the sites that may show the polls.</source>
        <translation>%1 fait partie des sites pouvant afficher les sondages.</translation>
    </message>
    <message>
        <source>Any site may show the polls in a frame now, %1 too. Should you choose to let only the sites you list show them (&quot;Sites That May Show the Polls...&quot; in the menu of the Results button), list %1 there.</source>
        <translation>N’importe quel site peut maintenant afficher les sondages dans un cadre, %1 aussi. Si vous choisissez de ne laisser que les sites listés les afficher (« Sites pouvant afficher les sondages... » dans le menu du bouton Résultats), listez-y %1.</translation>
    </message>
    <message>
        <source>WordPress posts show the polls in a frame, and only the sites in your list may show them. Add %1 to the sites that may show the polls?</source>
        <translation>Les articles WordPress affichent les sondages dans un cadre, et seuls les sites de votre liste peuvent les afficher. Ajouter %1 aux sites pouvant afficher les sondages ?</translation>
    </message>
    <message>
        <source>%1 could not be added to the sites that may show the polls: %2</source>
        <translation>%1 n’a pas pu être ajouté aux sites pouvant afficher les sondages : %2</translation>
    </message>
    <message>
        <source>%1 may now show the polls.</source>
        <translation>%1 peut désormais afficher les sondages.</translation>
    </message>
    <message>
        <source>the WordPress site</source>
        <translation>le site WordPress</translation>
    </message>
    <message>
        <source>WordPress posts show the polls in a frame. Where polloptions.php lists the sites that may frame the polls ($frame_ancestors), %1 must be among them. Add %1 to the sites that may frame the polls?</source>
        <translation>Les articles WordPress affichent les sondages dans un cadre. Là où polloptions.php liste les sites pouvant encadrer les sondages ($frame_ancestors), %1 doit en faire partie. Ajouter %1 aux sites pouvant encadrer les sondages ?</translation>
    </message>
    <message>
        <source>The program cannot change that list on this site. Add this line to polloptions.php beside the poll scripts, or add the address to the list that is there:

%1</source>
        <translation>Le programme ne peut pas modifier cette liste sur ce site. Ajoutez cette ligne à polloptions.php à côté des scripts de sondage, ou ajoutez l’adresse à la liste qui s’y trouve :

%1</translation>
    </message>
    <message>
        <source>Put the address of your WordPress site in place of the example.</source>
        <translation>Mettez l’adresse de votre site WordPress à la place de l’exemple.</translation>
    </message>
    <message>
        <source>Without the line any site may frame the polls.</source>
        <translation>Sans cette ligne, n’importe quel site peut encadrer les sondages.</translation>
    </message>
</context>
</TS>
