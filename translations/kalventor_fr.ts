<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BeaconWindow</name>
    <message>
        <source>BEACON</source>
        <translation>BALISE</translation>
    </message>
    <message>
        <source>Period (minutes)</source>
        <translation>Période (minutes)</translation>
    </message>
    <message>
        <source>Check to start the beacon</source>
        <translation>Cocher pour démarrer la balise</translation>
    </message>
    <message>
        <source>TX command only when sending the beacon</source>
        <translation>Commande TX seulement pendant l&apos;envoi de la balise</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Check to play the current time (= QTR hh:mm)</source>
        <translation>Cocher pour jouer l&apos;heure actuelle (= QTR hh:mm)</translation>
    </message>
    <message>
        <source>Check boxes below to add preset messages</source>
        <translation>Cocher les cases ci-dessous pour ajouter des messages préenregistrés</translation>
    </message>
    <message>
        <source>= MSG1</source>
        <translation>= MSG1</translation>
    </message>
    <message>
        <source>= MSG2</source>
        <translation>= MSG2</translation>
    </message>
    <message>
        <source>= MSG3</source>
        <translation>= MSG3</translation>
    </message>
    <message>
        <source>= MSG4</source>
        <translation>= MSG4</translation>
    </message>
    <message>
        <source>= MSG5</source>
        <translation>= MSG5</translation>
    </message>
    <message>
        <source>= MSG6</source>
        <translation>= MSG6</translation>
    </message>
    <message>
        <source>Text file to play (Clear if none)</source>
        <translation>Fichier texte à jouer (vider si aucun)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>End of Message</source>
        <translation>Fin de message</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
</context>
<context>
    <name>DemoWindow</name>
    <message>
        <source>Demo</source>
        <translation>Démo</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>Line up</source>
        <translation>Ligne précédente</translation>
    </message>
    <message>
        <source>Line down</source>
        <translation>Ligne suivante</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
</context>
<context>
    <name>EntrySheetWindow</name>
    <message>
        <source>Entry sheet</source>
        <translation>Feuille de saisie</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>UFT8 =&gt; ANSI</source>
        <translation>UTF8 =&gt; ANSI</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Démo</translation>
    </message>
    <message>
        <source>Add noise. Click right to set level</source>
        <translation>Ajoute du bruit. Clic droit pour régler le niveau</translation>
    </message>
    <message>
        <source>Add QSB. Click right to set level</source>
        <translation>Ajoute du QSB. Clic droit pour régler le niveau</translation>
    </message>
    <message>
        <source>Add frequency drift. Click right to set level</source>
        <translation>Ajoute une dérive de fréquence. Clic droit pour régler le niveau</translation>
    </message>
</context>
<context>
    <name>FilterWindow</name>
    <message>
        <source>AUDIO FILTER SETTING</source>
        <translation>RÉGLAGE DU FILTRE AUDIO</translation>
    </message>
    <message>
        <source>Center Frequency</source>
        <translation>Fréquence centrale</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bande passante</translation>
    </message>
    <message>
        <source>Check to activate the filter</source>
        <translation>Cocher pour activer le filtre</translation>
    </message>
    <message>
        <source>Note that the filtering is applied only on the active audio channel.</source>
        <translation>Le filtrage ne s&apos;applique qu&apos;au canal audio actif.</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Other free softwares are available on my Web site.</source>
        <translation>D&apos;autres logiciels gratuits sont disponibles sur mon site Web.</translation>
    </message>
    <message>
        <source>Check if I am up to date</source>
        <translation>Vérifier si je suis à jour</translation>
    </message>
    <message>
        <source>Look for a new release when opening KALVENTOR.</source>
        <translation>Rechercher une nouvelle version à l&apos;ouverture de KALVENTOR.</translation>
    </message>
</context>
<context>
    <name>InstructorWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Instructor limitations</source>
        <translation>Limitations instructeur</translation>
    </message>
    <message>
        <source>Masked file</source>
        <translation>Fichier masqué</translation>
    </message>
    <message>
        <source>Masked random</source>
        <translation>Aléatoire masqué</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Vitesse fixe</translation>
    </message>
    <message>
        <source>Fixed note</source>
        <translation>Note fixe</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Please create a password to accept limitations</source>
        <translation>Veuillez créer un mot de passe pour valider les limitations</translation>
    </message>
    <message>
        <source>Check to inhibit Instructor mode (password required)</source>
        <translation>Cocher pour désactiver le mode instructeur (mot de passe requis)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LessonChoicePanel</name>
    <message>
        <source>Input 55 characters maximum or choose a lesson</source>
        <translation>Saisir 55 caractères au maximum ou choisir une leçon</translation>
    </message>
    <message>
        <source>The current set of lessons is: LOCAL</source>
        <translation>Le jeu de leçons actuel est : LOCAL</translation>
    </message>
    <message>
        <source>Double-click to enter the lesson. Right click to create or to modify the selected lesson</source>
        <translation>Double-clic pour entrer la leçon. Clic droit pour créer ou modifier la leçon choisie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Set lessons</source>
        <translation>Régler les leçons</translation>
    </message>
    <message>
        <source>Non-Morse characters will not be played</source>
        <translation>Les caractères sans code Morse ne seront pas joués</translation>
    </message>
</context>
<context>
    <name>LessonHelpWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Double-click to enter the lesson. Right click to create or to modify the selected lesson</source>
        <translation>Double-clic pour entrer la leçon. Clic droit pour créer ou modifier la leçon choisie</translation>
    </message>
    <message>
        <source>Alternatively, to change the set of lessons, use menu Tools/Lesson settings</source>
        <translation>Pour changer de jeu de leçons, vous pouvez aussi utiliser le menu Outils/Réglage des leçons</translation>
    </message>
    <message>
        <source>More help</source>
        <translation>Plus d&apos;aide</translation>
    </message>
</context>
<context>
    <name>LessonSettingsPanel</name>
    <message>
        <source>LESSON SETTINGS</source>
        <translation>RÉGLAGE DES LEÇONS</translation>
    </message>
    <message>
        <source>MY LOCAL LESSONS</source>
        <translation>MES LEÇONS LOCALES</translation>
    </message>
    <message>
        <source>&lt;= Choose a lesson number (1..60)</source>
        <translation>&lt;= Choisir un numéro de leçon (1..60)</translation>
    </message>
    <message>
        <source>Input 55 characters maximum and enter</source>
        <translation>Saisir 55 caractères au maximum puis Entrée</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>After lesson number&apos;s text is entered and you exit this box, you can then use this lesson in the Quiz or Random portion</source>
        <translation>Une fois le texte de la leçon saisi et cette case quittée, la leçon peut servir au Quiz ou aux caractères aléatoires</translation>
    </message>
    <message>
        <source>Choose local lessons</source>
        <translation>Choisir les leçons locales</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>LESSONS according to the KOCH method</source>
        <translation>LEÇONS selon la méthode KOCH</translation>
    </message>
    <message>
        <source>Enter characters in order of learning</source>
        <translation>Saisir les caractères dans l&apos;ordre d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Note: [BT] is character = ; [AR] is character + ; [SK] is character &gt; ; [error] is character &lt;</source>
        <translation>Note : [BT] est le caractère = ; [AR] est le caractère + ; [SK] est le caractère &gt; ; [erreur] est le caractère &lt;</translation>
    </message>
    <message>
        <source>Choose the KOCH method</source>
        <translation>Choisir la méthode KOCH</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LocalCharacterPanel</name>
    <message>
        <source>LOCAL CHARACTER ENTRY</source>
        <translation>SAISIE D&apos;UN CARACTÈRE LOCAL</translation>
    </message>
    <message>
        <source>&lt;= Input a printable character</source>
        <translation>&lt;= Saisir un caractère imprimable</translation>
    </message>
    <message>
        <source>&lt;= Input the dot/dash code</source>
        <translation>&lt;= Saisir le code points/traits</translation>
    </message>
    <message>
        <source>&lt;= Comment</source>
        <translation>&lt;= Commentaire</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>Standard characters cannot be modified</source>
        <translation>Les caractères standard ne peuvent pas être modifiés</translation>
    </message>
</context>
<context>
    <name>LocalizedTexts</name>
    <message>
        <source>Replay &amp;Text</source>
        <translation>Rejouer le &amp;texte</translation>
    </message>
    <message>
        <source>Resume &amp;Text</source>
        <translation>Reprendre le &amp;texte</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Alternatively, to change the set of lessons, use menu Tools/Lesson settings</source>
        <translation>Pour changer de jeu de leçons, vous pouvez aussi utiliser le menu Outils/Réglage des leçons</translation>
    </message>
    <message>
        <source>(Equal occurrence)</source>
        <translation>(Occurrence égale)</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>local</source>
        <translation>locale</translation>
    </message>
    <message>
        <source>Word length= </source>
        <translation>Longueur des mots= </translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Leading Vs</source>
        <translation>VVV en tête</translation>
    </message>
    <message>
        <source>No leading Vs</source>
        <translation>Sans VVV en tête</translation>
    </message>
    <message>
        <source>Mixed Characters</source>
        <translation>Caractères mélangés</translation>
    </message>
    <message>
        <source>Non-mixed characters</source>
        <translation>Caractères non mélangés</translation>
    </message>
    <message>
        <source>Callsigns</source>
        <translation>Indicatifs</translation>
    </message>
    <message>
        <source>Spacing between characters</source>
        <translation>Espacement entre caractères</translation>
    </message>
    <message>
        <source>Characters remaining </source>
        <translation>Caractères restants </translation>
    </message>
    <message>
        <source>To change the font, please set Enlarge to 100%</source>
        <translation>Pour changer la police, réglez l&apos;agrandissement à 100%</translation>
    </message>
    <message>
        <source>Not enough memory !</source>
        <translation>Mémoire insuffisante !</translation>
    </message>
    <message>
        <source>Can&apos;t open the sound card !</source>
        <translation>Impossible d&apos;ouvrir la carte son !</translation>
    </message>
    <message>
        <source>The local characters page is full !</source>
        <translation>La page des caractères locaux est pleine !</translation>
    </message>
    <message>
        <source>No morse characters to play !</source>
        <translation>Aucun caractère Morse à jouer !</translation>
    </message>
    <message>
        <source>Stop random before clearing !</source>
        <translation>Arrêtez l&apos;aléatoire avant d&apos;effacer !</translation>
    </message>
    <message>
        <source>Nothing to clear !</source>
        <translation>Rien à effacer !</translation>
    </message>
    <message>
        <source>Nothing to copy! Please select a text.</source>
        <translation>Rien à copier ! Veuillez sélectionner un texte.</translation>
    </message>
    <message>
        <source>The Text file must have less than 10000 lines!</source>
        <translation>Le fichier texte doit avoir moins de 10000 lignes !</translation>
    </message>
    <message>
        <source>Stop random before recording !</source>
        <translation>Arrêtez l&apos;aléatoire avant d&apos;enregistrer !</translation>
    </message>
    <message>
        <source>Nothing to record !</source>
        <translation>Rien à enregistrer !</translation>
    </message>
    <message>
        <source>Stop playing before recording !</source>
        <translation>Arrêtez la lecture avant d&apos;enregistrer !</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>Impossible d&apos;ouvrir le fichier !</translation>
    </message>
    <message>
        <source>WEB or file error</source>
        <translation>Erreur WEB ou fichier</translation>
    </message>
    <message>
        <source>Downloading the news...</source>
        <translation>Téléchargement des nouvelles...</translation>
    </message>
    <message>
        <source>Stop playing before changing sound card !</source>
        <translation>Arrêtez la lecture avant de changer de carte son !</translation>
    </message>
    <message>
        <source>Starting and ending characters must be different !</source>
        <translation>Les caractères de début et de fin doivent être différents !</translation>
    </message>
    <message>
        <source>You quit ! Are you sure ?</source>
        <translation>Vous quittez ! En êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>This character has already a built-in Morse code. Do you confirm its creation as local ?</source>
        <translation>Ce caractère a déjà un code Morse intégré. Confirmez-vous sa création comme caractère local ?</translation>
    </message>
    <message>
        <source>This character has already a built-in Morse code. Do you confirm the creation as shortcut ?</source>
        <translation>Ce caractère a déjà un code Morse intégré. Confirmez-vous sa création comme raccourci ?</translation>
    </message>
    <message>
        <source>Shortcut page is full !</source>
        <translation>La page des raccourcis est pleine !</translation>
    </message>
    <message>
        <source>This code is too long: a character is played with at most %1 dots and dashes.</source>
        <translation>Ce code est trop long : un caractère est joué avec au plus %1 points et traits.</translation>
    </message>
    <message>
        <source>This local character of kalventor.ini is ignored:
%1
%2</source>
        <translation>Ce caractère local de kalventor.ini est ignoré :
%1
%2</translation>
    </message>
    <message>
        <source>The line is not &quot; c  code  comment&quot; for a character that is not a letter, a figure or a stop, or the character is already defined.</source>
        <translation>La ligne n&apos;est pas de la forme &quot; c  code  commentaire&quot; pour un caractère qui n&apos;est ni une lettre, ni un chiffre, ni une ponctuation, ou le caractère est déjà défini.</translation>
    </message>
    <message>
        <source>Its code has more than %1 dots and dashes and could not be played.</source>
        <translation>Son code a plus de %1 points et traits et ne pourrait pas être joué.</translation>
    </message>
    <message>
        <source>There are already 26 local characters.</source>
        <translation>Il y a déjà 26 caractères locaux.</translation>
    </message>
    <message>
        <source>Can&apos;t create kalventor.ini !</source>
        <translation>Impossible de créer kalventor.ini !</translation>
    </message>
    <message>
        <source>Can&apos;t read kalventor.ini !
%1: %2
%3</source>
        <translation>Impossible de lire kalventor.ini !
%1 : %2
%3</translation>
    </message>
    <message>
        <source>The default settings are used and will not be saved.</source>
        <translation>Les réglages par défaut sont utilisés et ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>The default settings are used and will be saved in %1.</source>
        <translation>Les réglages par défaut sont utilisés et seront enregistrés dans %1.</translation>
    </message>
    <message>
        <source>The settings come from %1, whose folder is read-only.
They will be saved in %2.</source>
        <translation>Les réglages viennent de %1, dont le dossier est en lecture seule.
Ils seront enregistrés dans %2.</translation>
    </message>
    <message>
        <source>WARNING : Only ASCII / ANSI files supported. If your text is UFT8, depress once the button [U&gt;A] to convert into ANSI</source>
        <translation>ATTENTION : seuls les fichiers ASCII / ANSI sont pris en charge. Si votre texte est en UTF8, appuyez une fois sur le bouton [U&gt;A] pour le convertir en ANSI</translation>
    </message>
    <message>
        <source>Play F&amp;ile</source>
        <translation>Jouer le f&amp;ichier</translation>
    </message>
    <message>
        <source>Resume F&amp;ile</source>
        <translation>Reprendre le f&amp;ichier</translation>
    </message>
    <message>
        <source>QUIZ - Report</source>
        <translation>QUIZ - Rapport</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Joués</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Success (%)</source>
        <translation>Réussite (%)</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>Can&apos;t create Quiz file</source>
        <translation>Impossible de créer le fichier du Quiz</translation>
    </message>
    <message>
        <source>These characters need more review:</source>
        <translation>Ces caractères demandent plus de révision :</translation>
    </message>
    <message>
        <source>wait</source>
        <translation>attente</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>transmit</source>
        <translation>à vous</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>understood</source>
        <translation>compris</translation>
    </message>
    <message>
        <source>No Joystick !</source>
        <translation>Pas de joystick !</translation>
    </message>
    <message>
        <source>No COM ..</source>
        <translation>Pas de COM ..</translation>
    </message>
    <message>
        <source>No COM ...</source>
        <translation>Pas de COM ...</translation>
    </message>
    <message>
        <source>No COM .....</source>
        <translation>Pas de COM .....</translation>
    </message>
    <message>
        <source>No COM !</source>
        <translation>Pas de COM !</translation>
    </message>
    <message>
        <source>Sound card error. Audio decoding unavailable. Check connections or other users then restart Kalventor</source>
        <translation>Erreur de carte son. Décodage audio indisponible. Vérifiez les branchements ou les autres utilisateurs puis redémarrez Kalventor</translation>
    </message>
    <message>
        <source>When using the mouse buttons to send Morse code, the mouse cursor must remains on the KEY image</source>
        <translation>Pour manipuler en Morse avec les boutons de la souris, le curseur doit rester sur l&apos;image du MANIPULATEUR</translation>
    </message>
    <message>
        <source>Error COM</source>
        <translation>Erreur COM</translation>
    </message>
    <message>
        <source>Enter a VALID address as a 4 hexadecimal character string.
This address must be associated to an existing LPT port.
A non-valid address may generate a system error!
</source>
        <translation>Saisissez une adresse VALIDE de 4 caractères hexadécimaux.
Cette adresse doit correspondre à un port LPT existant.
Une adresse non valide peut provoquer une erreur système !
</translation>
    </message>
    <message>
        <source>Detected LPT ports:
</source>
        <translation>Ports LPT détectés :
</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>AUCUN</translation>
    </message>
    <message>
        <source>LPT port address error</source>
        <translation>Erreur d&apos;adresse du port LPT</translation>
    </message>
    <message>
        <source>CAUTION ! Your LPT port address must be valid ! KALVENTOR does not verify this address.</source>
        <translation>ATTENTION ! L&apos;adresse de votre port LPT doit être valide ! KALVENTOR ne vérifie pas cette adresse.</translation>
    </message>
    <message>
        <source>You are using the latest release!</source>
        <translation>Vous utilisez la dernière version !</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Real speed (wpm) = %1</source>
        <translation>Vitesse réelle (mots/min) = %1</translation>
    </message>
    <message>
        <source>Spacing between characters=%1 / %2</source>
        <translation>Espacement entre caractères=%1 / %2</translation>
    </message>
    <message>
        <source>You answer at a speed of about %1 wpm</source>
        <translation>Vous répondez à une vitesse d&apos;environ %1 mots/min</translation>
    </message>
    <message>
        <source>A more recent release is available. See %1</source>
        <translation>Une version plus récente est disponible. Voir %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored: only the characters of the Windows-1252 code page can be stored.</source>
        <translation>Le caractère &quot;%1&quot; ne peut pas être enregistré : seuls les caractères de la page de codes Windows-1252 peuvent l&apos;être.</translation>
    </message>
    <message>
        <source>From your answer times you copy at about %1 wpm</source>
        <translation>D&apos;après vos temps de réponse, vous lisez à environ %1 mots/min</translation>
    </message>
    <message>
        <source>The settings were not saved when the program last ended.
%1</source>
        <translation>Les paramètres n&apos;ont pas été enregistrés à la dernière fermeture du programme.
%1</translation>
    </message>
    <message>
        <source>Path of the serial port:</source>
        <translation>Chemin du port série :</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Enter Text</source>
        <translation>Saisir le texte</translation>
    </message>
    <message>
        <source>Only characters having a morse code are played</source>
        <translation>Seuls les caractères ayant un code Morse sont joués</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>Effacer le texte</translation>
    </message>
    <message>
        <source>MSG # &gt;&gt;</source>
        <translation>MSG n° &gt;&gt;</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Replay &amp;Text</source>
        <translation>Rejouer le &amp;texte</translation>
    </message>
    <message>
        <source>Play F&amp;ile</source>
        <translation>Jouer le f&amp;ichier</translation>
    </message>
    <message>
        <source>Continue File</source>
        <translation>Continuer le fichier</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>to open the system volume control</source>
        <translation>pour ouvrir le contrôle du volume du système</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>&amp;Alphabet</source>
        <translation>&amp;Alphabet</translation>
    </message>
    <message>
        <source>Q &amp;Codes</source>
        <translation>&amp;Codes Q</translation>
    </message>
    <message>
        <source>A&amp;bbreviations</source>
        <translation>A&amp;bréviations</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>Aléato&amp;ire</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Quiz</source>
        <translation>&amp;Quiz</translation>
    </message>
    <message>
        <source>Mo&amp;nitoring</source>
        <translation>Éc&amp;oute</translation>
    </message>
    <message>
        <source>On air</source>
        <translation>Émission</translation>
    </message>
    <message>
        <source>PTT ON when lit</source>
        <translation>PTT actif quand allumé</translation>
    </message>
    <message>
        <source>This is a freeware !</source>
        <translation>Ceci est un logiciel gratuit !</translation>
    </message>
    <message>
        <source>KALVENTOR - Freeware</source>
        <translation>KALVENTOR - Logiciel gratuit</translation>
    </message>
    <message>
        <source>Click on the character to play</source>
        <translation>Cliquez sur le caractère à jouer</translation>
    </message>
    <message>
        <source>Click on the Q code to play</source>
        <translation>Cliquez sur le code Q à jouer</translation>
    </message>
    <message>
        <source>Click on the abreviation to play</source>
        <translation>Cliquez sur l&apos;abréviation à jouer</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Op&amp;tions</translation>
    </message>
    <message>
        <source>&amp;Random characters</source>
        <translation>Caractères &amp;aléatoires</translation>
    </message>
    <message>
        <source>&amp;Word options</source>
        <translation>Options des &amp;mots</translation>
    </message>
    <message>
        <source>W&amp;eight dash/dot</source>
        <translation>&amp;Poids trait/point</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texte</translation>
    </message>
    <message>
        <source>Continuous &amp;Replay</source>
        <translation>&amp;Relecture continue</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>RANDOM: Delay before playing :</source>
        <translation>ALÉATOIRE : délai avant de jouer :</translation>
    </message>
    <message>
        <source>QUIZ: Delay to play the first character</source>
        <translation>QUIZ : délai avant de jouer le premier caractère</translation>
    </message>
    <message>
        <source>QUIZ: Show errors and wait before resuming</source>
        <translation>QUIZ : montrer les erreurs et attendre avant de reprendre</translation>
    </message>
    <message>
        <source>MONITORING: Calibration factor if using a double key</source>
        <translation>ÉCOUTE : facteur d&apos;étalonnage avec un manipulateur double</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>New release available!</source>
        <translation>Nouvelle version disponible !</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>&amp;Clear MemoRandom</source>
        <translation>&amp;Effacer MemoRandom</translation>
    </message>
    <message>
        <source>&amp;Save MemoRandom as text file</source>
        <translation>E&amp;nregistrer MemoRandom en fichier texte</translation>
    </message>
    <message>
        <source>&amp;Record MemoRandom as Wave File</source>
        <translation>Enregistrer MemoRandom en fichier &amp;Wave</translation>
    </message>
    <message>
        <source>&amp;Generate a quick random serial</source>
        <translation>&amp;Générer une série aléatoire rapide</translation>
    </message>
    <message>
        <source>Record Textbox as &amp;Wave File</source>
        <translation>Enregistrer la &amp;zone de texte en fichier Wave</translation>
    </message>
    <message>
        <source>Save Monitoring as &amp;text file</source>
        <translation>Enregistrer l&apos;écoute en fichier &amp;texte</translation>
    </message>
    <message>
        <source>Clear &amp;Monitoring</source>
        <translation>Effacer l&apos;éco&amp;ute</translation>
    </message>
    <message>
        <source>Copy (CTRL+C)</source>
        <translation>Copier (CTRL+C)</translation>
    </message>
    <message>
        <source>Paste (CTRL+V)</source>
        <translation>Coller (CTRL+V)</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>L&amp;ocal characters</source>
        <translation>Caractères l&amp;ocaux</translation>
    </message>
    <message>
        <source>S&amp;hortcuts</source>
        <translation>&amp;Raccourcis</translation>
    </message>
    <message>
        <source>&amp;Lesson settings</source>
        <translation>Réglage des &amp;leçons</translation>
    </message>
    <message>
        <source>Local messages</source>
        <translation>Messages locaux</translation>
    </message>
    <message>
        <source>Beacon</source>
        <translation>Balise</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Add &amp;VVVVV</source>
        <translation>Ajouter &amp;VVVVV</translation>
    </message>
    <message>
        <source>&amp;Non-mixed characters</source>
        <translation>Caractères &amp;non mélangés</translation>
    </message>
    <message>
        <source>C&amp;allsigns</source>
        <translation>&amp;Indicatifs</translation>
    </message>
    <message>
        <source>Always hide when playing</source>
        <translation>Toujours masquer pendant la lecture</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Minuscules</translation>
    </message>
    <message>
        <source>&amp;Spacing between characters</source>
        <translation>E&amp;spacement entre caractères</translation>
    </message>
    <message>
        <source>Spacing between &amp;words</source>
        <translation>Espacement entre &amp;mots</translation>
    </message>
    <message>
        <source>&amp;Delayed Play</source>
        <translation>Lecture &amp;différée</translation>
    </message>
    <message>
        <source>&amp;Masked text</source>
        <translation>Texte &amp;masqué</translation>
    </message>
    <message>
        <source>QR&amp;I (Pitch)</source>
        <translation>QR&amp;I (tonalité)</translation>
    </message>
    <message>
        <source>QR&amp;N (noise) settings</source>
        <translation>Réglage QR&amp;N (bruit)</translation>
    </message>
    <message>
        <source>QS&amp;B setting</source>
        <translation>Réglage QS&amp;B</translation>
    </message>
    <message>
        <source>QR&amp;H settings</source>
        <translation>Réglage QR&amp;H</translation>
    </message>
    <message>
        <source>&amp;Audio filter (Monitoring)</source>
        <translation>&amp;Filtre audio (Écoute)</translation>
    </message>
    <message>
        <source>Instructor limitations</source>
        <translation>Limitations instructeur</translation>
    </message>
    <message>
        <source>The Enter key stops Random and Quiz</source>
        <translation>La touche Entrée arrête l&apos;aléatoire et le Quiz</translation>
    </message>
    <message>
        <source>Play system sound when Random or Quiz stop</source>
        <translation>Son système à l&apos;arrêt de l&apos;aléatoire ou du Quiz</translation>
    </message>
    <message>
        <source>&amp;Hide hints</source>
        <translation>&amp;Masquer les bulles d&apos;aide</translation>
    </message>
    <message>
        <source>Always show the entry &amp;sheet</source>
        <translation>Toujours afficher la &amp;feuille de saisie</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>RANDOM: Enable Replay with right-click on Play</source>
        <translation>ALÉATOIRE : rejouer par un clic droit sur Jouer</translation>
    </message>
    <message>
        <source>FILE: Add a space at the end of each line</source>
        <translation>FICHIER : ajouter une espace à la fin de chaque ligne</translation>
    </message>
    <message>
        <source>FILE: On opening, change starting position by click</source>
        <translation>FICHIER : à l&apos;ouverture, choisir la position de départ par un clic</translation>
    </message>
    <message>
        <source>FILE: Download AFP news when choosing the &quot;AFP_News_XX&quot; file</source>
        <translation>FICHIER : télécharger les nouvelles de l&apos;AFP en choisissant le fichier &quot;AFP_News_XX&quot;</translation>
    </message>
    <message>
        <source>QUIZ: Equal occurrence of each character</source>
        <translation>QUIZ : occurrence égale de chaque caractère</translation>
    </message>
    <message>
        <source>QUIZ: Replay last erroneous character</source>
        <translation>QUIZ : rejouer le dernier caractère erroné</translation>
    </message>
    <message>
        <source>QUIZ: Hide the Kalventor report when playing</source>
        <translation>QUIZ : masquer le rapport Kalventor pendant la lecture</translation>
    </message>
    <message>
        <source>MONITORING: Text control for kids</source>
        <translation>ÉCOUTE : contrôle du texte pour les enfants</translation>
    </message>
    <message>
        <source>MONITORING: The Error code (HH) is active</source>
        <translation>ÉCOUTE : le code d&apos;erreur (HH) est actif</translation>
    </message>
    <message>
        <source>MONITORING: Unlimited dash duration if CTRL or single key</source>
        <translation>ÉCOUTE : durée de trait illimitée avec CTRL ou un manipulateur simple</translation>
    </message>
    <message>
        <source>MONITORING: Special characters displayed as ANSI characters</source>
        <translation>ÉCOUTE : caractères spéciaux affichés en caractères ANSI</translation>
    </message>
    <message>
        <source>MONITORING: Special characters displayed as text</source>
        <translation>ÉCOUTE : caractères spéciaux affichés en texte</translation>
    </message>
    <message>
        <source>MONITORING: Local characters displayed as text</source>
        <translation>ÉCOUTE : caractères locaux affichés en texte</translation>
    </message>
    <message>
        <source>MONITORING: Click filtering (wrt sound card)</source>
        <translation>ÉCOUTE : filtrage des clics (selon la carte son)</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>&amp;Sound card</source>
        <translation>&amp;Carte son</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Détente</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Schémas</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Check for a new release when opening KALVENTOR</source>
        <translation>Rechercher une nouvelle version à l&apos;ouverture de KALVENTOR</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Next lesson page</source>
        <translation>Page de leçons suivante</translation>
    </message>
    <message>
        <source>Previous lesson page</source>
        <translation>Page de leçons précédente</translation>
    </message>
    <message>
        <source>&amp;Letters</source>
        <translation>&amp;Lettres</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Chiffres</translation>
    </message>
    <message>
        <source>&amp;Stops</source>
        <translation>&amp;Ponctuation</translation>
    </message>
    <message>
        <source>L&amp;ocal</source>
        <translation>L&amp;ocal</translation>
    </message>
    <message>
        <source>L&amp;etters + Figures</source>
        <translation>L&amp;ettres + Chiffres</translation>
    </message>
    <message>
        <source>&amp;Chosen characters</source>
        <translation>Caractères c&amp;hoisis</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tous</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulaire</translation>
    </message>
    <message>
        <source>&amp;2-character length</source>
        <translation>Longueur &amp;2 caractères</translation>
    </message>
    <message>
        <source>&amp;3-character length</source>
        <translation>Longueur &amp;3 caractères</translation>
    </message>
    <message>
        <source>&amp;4-character length</source>
        <translation>Longueur &amp;4 caractères</translation>
    </message>
    <message>
        <source>&amp;5-character length</source>
        <translation>Longueur &amp;5 caractères</translation>
    </message>
    <message>
        <source>&amp;6-character length</source>
        <translation>Longueur &amp;6 caractères</translation>
    </message>
    <message>
        <source>&amp;7-character length</source>
        <translation>Longueur &amp;7 caractères</translation>
    </message>
    <message>
        <source>&amp;8-character length</source>
        <translation>Longueur &amp;8 caractères</translation>
    </message>
    <message>
        <source>&amp;Random length (2 to 8)</source>
        <translation>Longueur &amp;aléatoire (2 à 8)</translation>
    </message>
    <message>
        <source>&amp;3/1 normal</source>
        <translation>&amp;3/1 normal</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Standby 1 s</source>
        <translation>Attente 1 s</translation>
    </message>
    <message>
        <source>Standby 10 s</source>
        <translation>Attente 10 s</translation>
    </message>
    <message>
        <source>Standby 1 min</source>
        <translation>Attente 1 min</translation>
    </message>
    <message>
        <source>Standby 5 min</source>
        <translation>Attente 5 min</translation>
    </message>
</context>
<context>
    <name>MaskedTextPanel</name>
    <message>
        <source>MASKED TEXT DELIMITORS</source>
        <translation>DÉLIMITEURS DU TEXTE MASQUÉ</translation>
    </message>
    <message>
        <source>&lt;=  Input starting character</source>
        <translation>&lt;=  Saisir le caractère de début</translation>
    </message>
    <message>
        <source>&lt;=  Input ending character</source>
        <translation>&lt;=  Saisir le caractère de fin</translation>
    </message>
    <message>
        <source>Texts will be ignored between those two characters</source>
        <translation>Le texte entre ces deux caractères sera ignoré</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do not show this warning anymore</source>
        <translation>Ne plus afficher cet avertissement</translation>
    </message>
</context>
<context>
    <name>MessagePanel</name>
    <message>
        <source>   LOCAL MESSAGES</source>
        <translation>   MESSAGES LOCAUX</translation>
    </message>
    <message>
        <source>Click to send this message</source>
        <translation>Cliquez pour envoyer ce message</translation>
    </message>
</context>
<context>
    <name>MonitorInfoWindow</name>
    <message>
        <source>MONITORING</source>
        <translation>MONITORING</translation>
    </message>
    <message>
        <source>Choose keyer port with menu Port</source>
        <translation>Choisir le port du manipulateur avec le menu Port</translation>
    </message>
    <message>
        <source>If MOUSE, mouse pointer on the keyer icon down-left</source>
        <translation>Si SOURIS, pointeur de la souris sur l&apos;icône du manipulateur en bas à gauche</translation>
    </message>
    <message>
        <source>If CTRL, click in the text box first: the CTRL key works while it has the focus</source>
        <translation>Si CTRL, cliquer d&apos;abord dans la zone de texte : la touche CTRL agit tant qu&apos;elle a le focus</translation>
    </message>
    <message>
        <source>If COM, click the &quot;ptt&quot; button so that DTR/RTS supply +12 V where your key needs it</source>
        <translation>Si COM, cliquer sur le bouton &quot;ptt&quot; pour que DTR/RTS fournissent +12 V là où votre manipulateur en a besoin</translation>
    </message>
    <message>
        <source>Adjust speed by comparing your dot and the E dot from keyboard</source>
        <translation>Réglez la vitesse en comparant votre point et le point du E tapé au clavier</translation>
    </message>
    <message>
        <source>&quot;?&quot; is a dot that is too long or a dash that is too short, &quot;!&quot; a dash that is too long</source>
        <translation>&quot;?&quot; est un point trop long ou un trait trop court, &quot;!&quot; un trait trop long</translation>
    </message>
    <message>
        <source>More help</source>
        <translation>Plus d&apos;aide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MonitorPanel</name>
    <message>
        <source>Audio decoding</source>
        <translation>Décodage audio</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>GAUCHE</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DROITE</translation>
    </message>
    <message>
        <source>Decoder threshold</source>
        <translation>Seuil du décodeur</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Audio Filter</source>
        <translation>Filtre audio</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Single key</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Dual key normal</source>
        <translation>Double normal</translation>
    </message>
    <message>
        <source>Dual key reverse</source>
        <translation>Double inversé</translation>
    </message>
    <message>
        <source>KEYER port</source>
        <translation>Port du MANIP</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>MANIP</translation>
    </message>
    <message>
        <source>UpperCase</source>
        <translation>Majuscules</translation>
    </message>
    <message>
        <source>Clear monitoring</source>
        <translation>Effacer l&apos;écoute</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>DTR/RTS supply</source>
        <translation>Alimentation DTR/RTS</translation>
    </message>
    <message>
        <source>Keying hints</source>
        <translation>Conseils de manipulation</translation>
    </message>
    <message>
        <source>for kids</source>
        <translation>pour les enfants</translation>
    </message>
</context>
<context>
    <name>PortDiscovery</name>
    <message>
        <source>%1 is not a terminal device</source>
        <translation>%1 n&apos;est pas un terminal</translation>
    </message>
    <message>
        <source>%1 is the system console</source>
        <translation>%1 est la console système</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QuizPanel</name>
    <message>
        <source>Listen and type your answer</source>
        <translation>Écoutez et tapez votre réponse</translation>
    </message>
    <message>
        <source>The current lesson is : </source>
        <translation>La leçon actuelle est : </translation>
    </message>
    <message>
        <source>Click on white box above to choose lesson or use Menu Options/Random characters</source>
        <translation>Cliquez sur la case blanche ci-dessus pour choisir la leçon ou utilisez le menu Options/Caractères aléatoires</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>JOUER</translation>
    </message>
    <message>
        <source>Menu Options/Miscellaneous/QUIZ: to set the delay to play the first character</source>
        <translation>Menu Options/Divers/QUIZ : pour régler le délai avant le premier caractère</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>to Stop Quiz</source>
        <translation>pour arrêter le Quiz</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Marquer</translation>
    </message>
    <message>
        <source>Shorten delay</source>
        <translation>Raccourcir le délai</translation>
    </message>
    <message>
        <source>Shorten delay when answer is given</source>
        <translation>Raccourcir le délai quand la réponse est donnée</translation>
    </message>
    <message>
        <source>Variable speed</source>
        <translation>Vitesse variable</translation>
    </message>
    <message>
        <source>Variable delay</source>
        <translation>Délai variable</translation>
    </message>
    <message>
        <source>Kalventor report</source>
        <translation>Rapport Kalventor</translation>
    </message>
    <message>
        <source>Click the image to hide it or to show it</source>
        <translation>Cliquez sur l&apos;image pour la masquer ou l&apos;afficher</translation>
    </message>
    <message>
        <source>Proficiency Score
(Click to hide)</source>
        <translation>Score de maîtrise
(cliquer pour masquer)</translation>
    </message>
    <message>
        <source>These characters need more review:</source>
        <translation>Ces caractères demandent plus de révision :</translation>
    </message>
    <message>
        <source>Clear report</source>
        <translation>Effacer le rapport</translation>
    </message>
    <message>
        <source>Detailed report</source>
        <translation>Rapport détaillé</translation>
    </message>
</context>
<context>
    <name>QuizReportWindow</name>
    <message>
        <source>QUIZ - Report</source>
        <translation>QUIZ - Rapport</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>RandomPanel</name>
    <message>
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>Nombre de caractères</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Clear MemoRandom</source>
        <translation>Effacer MemoRandom</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show entry sheet</source>
        <translation>Afficher la feuille de saisie</translation>
    </message>
    <message>
        <source>Add noise. Click right to set level</source>
        <translation>Ajoute du bruit. Clic droit pour régler le niveau</translation>
    </message>
    <message>
        <source>Add QSB. Click right to set level</source>
        <translation>Ajoute du QSB. Clic droit pour régler le niveau</translation>
    </message>
    <message>
        <source>Add frequency drift. Click right to set level</source>
        <translation>Ajoute une dérive de fréquence. Clic droit pour régler le niveau</translation>
    </message>
</context>
<context>
    <name>RecordingPanel</name>
    <message>
        <source>RECORDING AS WAVE FILE</source>
        <translation>ENREGISTREMENT EN FICHIER WAVE</translation>
    </message>
    <message>
        <source>The Wave File Size will be about</source>
        <translation>Le fichier Wave fera environ</translation>
    </message>
    <message>
        <source>Do you want to record anyway ?</source>
        <translation>Voulez-vous quand même enregistrer ?</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Mono 8 bits</source>
        <translation>Mono 8 bits</translation>
    </message>
    <message>
        <source>Mono 16 bits</source>
        <translation>Mono 16 bits</translation>
    </message>
    <message>
        <source>Stereo 8 bits</source>
        <translation>Stéréo 8 bits</translation>
    </message>
    <message>
        <source>Stereo 16 bits</source>
        <translation>Stéréo 16 bits</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Also write an MP3 file beside the WAV file</source>
        <translation>Écrire aussi un fichier MP3 à côté du fichier WAV</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>ReferenceLists</name>
    <message>
        <source>to be cont&apos;d on next page</source>
        <translation>Suite page suivante</translation>
    </message>
    <message>
        <source>LETTERS</source>
        <translation>LETTRES</translation>
    </message>
    <message>
        <source>=======</source>
        <comment>under LETTERS</comment>
        <translation>=======</translation>
    </message>
    <message>
        <source>FIGURES</source>
        <translation>CHIFFRES</translation>
    </message>
    <message>
        <source>=======</source>
        <comment>under FIGURES</comment>
        <translation>========</translation>
    </message>
    <message>
        <source>STOPS</source>
        <translation>PONCTUATION</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>under STOPS</comment>
        <translation>===========</translation>
    </message>
    <message>
        <source>(End of message)</source>
        <translation>(Fin de message)</translation>
    </message>
    <message>
        <source>SPECIALS CHARACTERS</source>
        <translation>CARACTÈRES SPÉCIAUX</translation>
    </message>
    <message>
        <source>==================</source>
        <comment>under SPECIALS CHARACTERS</comment>
        <translation>===================</translation>
    </message>
    <message>
        <source>(Transmit &quot;(&quot;)</source>
        <translation>(Transmettez &quot;(&quot;)</translation>
    </message>
    <message>
        <source>(Wait &quot;&amp;&quot;)</source>
        <translation>(Attendez &quot;&amp;&quot;)</translation>
    </message>
    <message>
        <source>(Error &quot;&lt;&quot;)</source>
        <translation>(Erreur &quot;&lt;&quot;)</translation>
    </message>
    <message>
        <source>(End of work &quot;&gt;&quot;)</source>
        <translation>(Fin de travail &quot;&gt;&quot;)</translation>
    </message>
    <message>
        <source>(Understood  )</source>
        <translation>(Compris  )</translation>
    </message>
    <message>
        <source>LOCAL CHARACTERS</source>
        <translation>CARACTÈRES LOCAUX</translation>
    </message>
    <message>
        <source>================</source>
        <comment>under LOCAL CHARACTERS</comment>
        <translation>=================</translation>
    </message>
    <message>
        <source>see Tools/Local characters</source>
        <translation>voir Outils/Caractères locaux</translation>
    </message>
    <message>
        <source>SHORTCUTS</source>
        <translation>RACCOURCIS</translation>
    </message>
    <message>
        <source>=========</source>
        <comment>under SHORTCUTS</comment>
        <translation>==========</translation>
    </message>
    <message>
        <source>see Tools/Shortcuts</source>
        <translation>voir Outils/Raccourcis</translation>
    </message>
    <message>
        <source>to Send location or station name</source>
        <comment>QRA</comment>
        <translation>Indiquer le nom ou le lieu de la station</translation>
    </message>
    <message>
        <source>to Send Distance between stations</source>
        <comment>QRB</comment>
        <translation>Indiquer la distance entre les stations</translation>
    </message>
    <message>
        <source>to send Frequency value</source>
        <comment>QRG</comment>
        <translation>Indiquer la fréquence</translation>
    </message>
    <message>
        <source>to Inform that Frequency Drift occurs</source>
        <comment>QRH</comment>
        <translation>Signaler une dérive de fréquence</translation>
    </message>
    <message>
        <source>to Send Signal tonality</source>
        <comment>QRI</comment>
        <translation>Indiquer la tonalité du signal</translation>
    </message>
    <message>
        <source>to Send Signal Intelligibility value</source>
        <comment>QRK</comment>
        <translation>Indiquer l&apos;intelligibilité du signal</translation>
    </message>
    <message>
        <source>to be Busy</source>
        <comment>QRL</comment>
        <translation>Être occupé</translation>
    </message>
    <message>
        <source>to be Interfered</source>
        <comment>QRM</comment>
        <translation>Être brouillé</translation>
    </message>
    <message>
        <source>to be Troubled with Static</source>
        <comment>QRN</comment>
        <translation>Être gêné par les parasites</translation>
    </message>
    <message>
        <source>to Increase power</source>
        <comment>QRO</comment>
        <translation>Augmenter la puissance</translation>
    </message>
    <message>
        <source>to Decrease power</source>
        <comment>QRP</comment>
        <translation>Diminuer la puissance</translation>
    </message>
    <message>
        <source>to Send faster</source>
        <comment>QRQ</comment>
        <translation>Transmettre plus vite</translation>
    </message>
    <message>
        <source>to Send more slowly</source>
        <comment>QRS</comment>
        <translation>Transmettre plus lentement</translation>
    </message>
    <message>
        <source>to Stop sending</source>
        <comment>QRT</comment>
        <translation>Cesser la transmission</translation>
    </message>
    <message>
        <source>to Inform if anything is to be sent</source>
        <comment>QRU</comment>
        <translation>Dire s&apos;il y a quelque chose à transmettre</translation>
    </message>
    <message>
        <source>to be Ready</source>
        <comment>QRV</comment>
        <translation>Être prêt</translation>
    </message>
    <message>
        <source>to Call later</source>
        <comment>QRX</comment>
        <translation>Rappeler plus tard</translation>
    </message>
    <message>
        <source>to Send Station Call</source>
        <comment>QRZ</comment>
        <translation>Indiquer l&apos;indicatif de la station appelante</translation>
    </message>
    <message>
        <source>to Send Signal Strength value</source>
        <comment>QSA</comment>
        <translation>Indiquer la force du signal</translation>
    </message>
    <message>
        <source>to Inform that Fading occurs</source>
        <comment>QSB</comment>
        <translation>Signaler un évanouissement (fading)</translation>
    </message>
    <message>
        <source>to Inform of bad Keying</source>
        <comment>QSD</comment>
        <translation>Signaler une mauvaise manipulation</translation>
    </message>
    <message>
        <source>to Listen between signals</source>
        <comment>QSK</comment>
        <translation>Écouter entre les signaux</translation>
    </message>
    <message>
        <source>to Acknowledge</source>
        <comment>QSL</comment>
        <translation>Accuser réception</translation>
    </message>
    <message>
        <source>to Communicate on the air</source>
        <comment>QSO</comment>
        <translation>Communiquer par radio</translation>
    </message>
    <message>
        <source>to Relay the communication</source>
        <comment>QSP</comment>
        <translation>Relayer la communication</translation>
    </message>
    <message>
        <source>to Transmit on the same frequency</source>
        <comment>QSU</comment>
        <translation>Transmettre sur la même fréquence</translation>
    </message>
    <message>
        <source>to Send a series of letter V</source>
        <comment>QSV</comment>
        <translation>Transmettre une série de V</translation>
    </message>
    <message>
        <source>to Transmit on an other frequency</source>
        <comment>QSY</comment>
        <translation>Transmettre sur une autre fréquence</translation>
    </message>
    <message>
        <source>to Send Geographical position</source>
        <comment>QTH</comment>
        <translation>Indiquer la position géographique</translation>
    </message>
    <message>
        <source>to Send Time</source>
        <comment>QTR</comment>
        <translation>Indiquer l&apos;heure</translation>
    </message>
    <message>
        <source>about</source>
        <comment>ABT</comment>
        <translation>environ</translation>
    </message>
    <message>
        <source>antenna</source>
        <comment>ANT</comment>
        <translation>antenne</translation>
    </message>
    <message>
        <source>QSL bureau</source>
        <comment>BURO</comment>
        <translation>bureau QSL</translation>
    </message>
    <message>
        <source>confirm</source>
        <comment>CFM</comment>
        <translation>confirmer</translation>
    </message>
    <message>
        <source>cloudy</source>
        <comment>CLDY</comment>
        <translation>nuageux</translation>
    </message>
    <message>
        <source>clear</source>
        <comment>CLR</comment>
        <translation>dégagé</translation>
    </message>
    <message>
        <source>seek you, call</source>
        <comment>CQ</comment>
        <translation>appel général</translation>
    </message>
    <message>
        <source>see you later</source>
        <comment>CUL</comment>
        <translation>à plus tard</translation>
    </message>
    <message>
        <source>dear</source>
        <comment>DR</comment>
        <translation>cher</translation>
    </message>
    <message>
        <source>long distance</source>
        <comment>DX</comment>
        <translation>longue distance</translation>
    </message>
    <message>
        <source>fine business</source>
        <comment>FB</comment>
        <translation>très bien</translation>
    </message>
    <message>
        <source>for</source>
        <comment>FER</comment>
        <translation>pour</translation>
    </message>
    <message>
        <source>good afternoon</source>
        <comment>GA</comment>
        <translation>bon après-midi</translation>
    </message>
    <message>
        <source>good bye</source>
        <comment>GB</comment>
        <translation>au revoir</translation>
    </message>
    <message>
        <source>good day or good</source>
        <comment>GD</comment>
        <translation>bonjour ou bon</translation>
    </message>
    <message>
        <source>good evening</source>
        <comment>GE</comment>
        <translation>bonsoir</translation>
    </message>
    <message>
        <source>good luck</source>
        <comment>GL</comment>
        <translation>bonne chance</translation>
    </message>
    <message>
        <source>good morning</source>
        <comment>GM</comment>
        <translation>bonjour (matin)</translation>
    </message>
    <message>
        <source>good night</source>
        <comment>GN</comment>
        <translation>bonne nuit</translation>
    </message>
    <message>
        <source>ground plane</source>
        <comment>GP</comment>
        <translation>antenne ground plane</translation>
    </message>
    <message>
        <source>hope</source>
        <comment>HPE</comment>
        <translation>espère</translation>
    </message>
    <message>
        <source>hope see you again</source>
        <comment>HPECUAGN</comment>
        <translation>espère vous revoir</translation>
    </message>
    <message>
        <source>hope see you later</source>
        <comment>HPECUL</comment>
        <translation>espère à plus tard</translation>
    </message>
    <message>
        <source>how</source>
        <comment>HW</comment>
        <translation>comment</translation>
    </message>
    <message>
        <source>long wire</source>
        <comment>LW</comment>
        <translation>long fil</translation>
    </message>
    <message>
        <source>many</source>
        <comment>MNI</comment>
        <translation>beaucoup</translation>
    </message>
    <message>
        <source>near or serial number</source>
        <comment>NR</comment>
        <translation>près de ou numéro de série</translation>
    </message>
    <message>
        <source>old man</source>
        <comment>OM</comment>
        <translation>ami radioamateur</translation>
    </message>
    <message>
        <source>please</source>
        <comment>PSE</comment>
        <translation>s&apos;il vous plaît</translation>
    </message>
    <message>
        <source>power</source>
        <comment>PWR</comment>
        <translation>puissance</translation>
    </message>
    <message>
        <source>roger, OK</source>
        <comment>R</comment>
        <translation>reçu, OK</translation>
    </message>
    <message>
        <source>running</source>
        <comment>RIG</comment>
        <translation>équipement</translation>
    </message>
    <message>
        <source>repeat</source>
        <comment>RPT</comment>
        <translation>répétez</translation>
    </message>
    <message>
        <source>repeat all after</source>
        <comment>RPT AA</comment>
        <translation>répétez tout après</translation>
    </message>
    <message>
        <source>repeat all before</source>
        <comment>RPT AB</comment>
        <translation>répétez tout avant</translation>
    </message>
    <message>
        <source>report</source>
        <comment>RPRT</comment>
        <translation>report</translation>
    </message>
    <message>
        <source>signal report</source>
        <comment>RST</comment>
        <translation>report de signal</translation>
    </message>
    <message>
        <source>receiver</source>
        <comment>RX</comment>
        <translation>récepteur</translation>
    </message>
    <message>
        <source>station</source>
        <comment>STN</comment>
        <translation>station</translation>
    </message>
    <message>
        <source>temperature</source>
        <comment>TEMP</comment>
        <translation>température</translation>
    </message>
    <message>
        <source>thanks</source>
        <comment>TKS</comment>
        <translation>merci</translation>
    </message>
    <message>
        <source>thank you</source>
        <comment>TU</comment>
        <translation>merci</translation>
    </message>
    <message>
        <source>transmitter</source>
        <comment>TX</comment>
        <translation>émetteur</translation>
    </message>
    <message>
        <source>your</source>
        <comment>UR</comment>
        <translation>votre</translation>
    </message>
    <message>
        <source>very</source>
        <comment>VY</comment>
        <translation>très</translation>
    </message>
    <message>
        <source>weather</source>
        <comment>WX</comment>
        <translation>météo</translation>
    </message>
    <message>
        <source>ex-young lady, wife</source>
        <comment>XYL</comment>
        <translation>épouse</translation>
    </message>
    <message>
        <source>young lady</source>
        <comment>YL</comment>
        <translation>demoiselle</translation>
    </message>
    <message>
        <source>599</source>
        <comment>5NN</comment>
        <translation>599</translation>
    </message>
    <message>
        <source>100</source>
        <comment>1TT</comment>
        <translation>100</translation>
    </message>
    <message>
        <source>beaucoup (many)</source>
        <comment>BCP</comment>
        <translation>beaucoup</translation>
    </message>
    <message>
        <source>bonjour (good morning)</source>
        <comment>BJR</comment>
        <translation>bonjour</translation>
    </message>
    <message>
        <source>bonsoir (good evening)</source>
        <comment>BSR</comment>
        <translation>bonsoir</translation>
    </message>
    <message>
        <source>département (DDFM department)</source>
        <comment>DPT</comment>
        <translation>département</translation>
    </message>
    <message>
        <source>merci (thank you)</source>
        <comment>MCI</comment>
        <translation>merci</translation>
    </message>
    <message>
        <source>pour (for)</source>
        <comment>PR</comment>
        <translation>pour</translation>
    </message>
    <message>
        <source>s&apos;il vous plait (please)</source>
        <comment>SVP</comment>
        <translation>s&apos;il vous plait</translation>
    </message>
    <message>
        <source>ABBREVIATIONS</source>
        <translation>ABRÉVIATIONS</translation>
    </message>
    <message>
        <source>=============</source>
        <comment>under ABBREVIATIONS</comment>
        <translation>============</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>under English</comment>
        <translation>-------</translation>
    </message>
    <message>
        <source>French (English)</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>-----------------</source>
        <comment>under French (English)</comment>
        <translation>--------</translation>
    </message>
</context>
<context>
    <name>ShortcutPanel</name>
    <message>
        <source>SHORTCUT PROCESSING</source>
        <translation>TRAITEMENT DES RACCOURCIS</translation>
    </message>
    <message>
        <source>Input a printable character</source>
        <translation>Saisir un caractère imprimable</translation>
    </message>
    <message>
        <source>Input the associated text (max 36)</source>
        <translation>Saisir le texte associé (36 au maximum)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>Standard &amp; local characters cannot be shortcuts</source>
        <translation>Un caractère standard ou local ne peut être un raccourci</translation>
    </message>
</context>
<context>
    <name>SoundCardPanel</name>
    <message>
        <source>CHOOSE THE SOUND CARD</source>
        <translation>CHOISIR LA CARTE SON</translation>
    </message>
    <message>
        <source>Let Windows choose the Sound card</source>
        <translation>Laisser le système choisir la carte son</translation>
    </message>
    <message>
        <source>I choose my Sound card</source>
        <translation>Je choisis ma carte son</translation>
    </message>
    <message>
        <source>Record inputs</source>
        <translation>Entrées d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Playback outputs</source>
        <translation>Sorties de lecture</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SpacingPanel</name>
    <message>
        <source>Number of spaces between characters (one space = 3 dots)</source>
        <translation>Nombre d&apos;espaces entre caractères (un espace = 3 points)</translation>
    </message>
    <message>
        <source>Number of spaces between words (one space= 7 dots)</source>
        <translation>Nombre d&apos;espaces entre mots (un espace = 7 points)</translation>
    </message>
    <message>
        <source>Fine adjustment (0..6 dots)</source>
        <translation>Réglage fin (0..6 points)</translation>
    </message>
    <message>
        <source>Leading spaces before playing the character for synchronized keying</source>
        <translation>Espaces avant de jouer le caractère pour une manipulation synchronisée</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TileGameWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quadrillo, the Mahjong for the Morse code</source>
        <translation>Quadrillo, le Mah-jong pour le code Morse</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Restart this game</source>
        <translation>Recommencer cette partie</translation>
    </message>
    <message>
        <source>Solve this game</source>
        <translation>Résoudre cette partie</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Remise à zéro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ZoomWindow</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>kalventor::app::WordSeriesWiring</name>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
</context>
<context>
    <name>kalventor::audio::DriftPictureWindow</name>
    <message>
        <source>dF Hz / character</source>
        <translation>dF Hz / caractère</translation>
    </message>
</context>
<context>
    <name>kalventor::audio::FadingWindow</name>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
</context>
<context>
    <name>kalventor::audio::PitchWindow</name>
    <message>
        <source>Harmonic Tone</source>
        <translation>Variante Examen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>kalventor::monitor::KeyerLinesBox</name>
    <message>
        <source>KEYER COM</source>
        <translation>MANIP. COM</translation>
    </message>
    <message>
        <source>DOT</source>
        <translation>POINT</translation>
    </message>
    <message>
        <source>DASH / Straight key</source>
        <translation>TRAIT / Pioche</translation>
    </message>
    <message>
        <source>POWER (on button)</source>
        <translation>ALIM. (bouton on)</translation>
    </message>
    <message>
        <source>DTR/RTS supply</source>
        <translation>Alimentation DTR/RTS</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::HelpViewer</name>
    <message>
        <source>The help file %1 is missing. It was looked for in: %2. Reinstall Kalventor to get it back.</source>
        <translation>Le fichier d&apos;aide %1 est absent. Il a été cherché dans : %2. Réinstallez Kalventor pour le retrouver.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read.</source>
        <translation>Le fichier d&apos;aide %1 est illisible.</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::HelpWindow</name>
    <message>
        <source>Kalventor help</source>
        <translation>Aide de Kalventor</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::InfoWindow</name>
    <message>
        <source>Internet failure !</source>
        <translation>Echec Internet !</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::MainWindow</name>
    <message>
        <source>%1 - THE  MORSE  CODE  TEACHER  &amp;  TRAINER</source>
        <comment>the window caption; %1 is the program&apos;s name and release</comment>
        <translation>%1 - APPRENTISSAGE  ET  ENTRAINEMENT  AU  CODE  MORSE</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::SchematicsWindow</name>
    <message>
        <source>Schematics</source>
        <translation>Schémas</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::VolumeControl</name>
    <message>
        <source>No volume control was found. Install pavucontrol (PulseAudio Volume Control) to set the volume from here.</source>
        <translation>Aucun contrôle du volume n&apos;a été trouvé. Installez pavucontrol (PulseAudio Volume Control) pour régler le volume d&apos;ici.</translation>
    </message>
    <message>
        <source>The volume control %1 could not be started.</source>
        <translation>Le contrôle du volume %1 n&apos;a pas pu être lancé.</translation>
    </message>
</context>
<context>
    <name>kalventor::sources::BeaconWindow</name>
    <message>
        <source>1000 characters max</source>
        <translation>1000 caractères max</translation>
    </message>
    <message>
        <source>Pathname or filename error</source>
        <translation>Erreur de chemin ou de nom de fichier</translation>
    </message>
</context>
<context>
    <name>kalventor::training::LessonChoicePanel</name>
    <message>
        <source>The current set of lessons is: KOCH</source>
        <translation>Le jeu de leçons actuel est : KOCH</translation>
    </message>
    <message>
        <source>The current set of lessons is: LOCAL</source>
        <translation>Le jeu de leçons actuel est : LOCAL</translation>
    </message>
</context>
<context>
    <name>kalventor::training::tiles::TileGameWindow</name>
    <message>
        <source>Number of games played = %1</source>
        <translation>Nombre de parties jouées = %1</translation>
    </message>
    <message>
        <source>Number of games won = %1</source>
        <translation>Nombre de parties gagnées = %1</translation>
    </message>
    <message>
        <source>Success rate = %1%</source>
        <translation>Taux de réussite = %1%</translation>
    </message>
    <message>
        <source>Bravo!</source>
        <translation>Bravo !</translation>
    </message>
    <message>
        <source>No more tiles to clear!</source>
        <translation>Plus de tuiles à enlever !</translation>
    </message>
</context>
<context>
    <name>kalventor::transmit::PortPanel</name>
    <message>
        <source>PORTS</source>
        <translation>PORTS</translation>
    </message>
    <message>
        <source>TX &amp;Delay</source>
        <translation>&amp;Délai TX</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>AUCUN</translation>
    </message>
    <message>
        <source>Enter a 4-digit hex value</source>
        <translation>Saisir une valeur hexadécimale à 4 chiffres</translation>
    </message>
    <message>
        <source>Neg. logic</source>
        <translation>Logique nég.</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Autre...</translation>
    </message>
</context>
</TS>
