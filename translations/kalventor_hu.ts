<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>BeaconWindow</name>
    <message>
        <source>BEACON</source>
        <translation>JELADÓ</translation>
    </message>
    <message>
        <source>Period (minutes)</source>
        <translation>Időköz (perc)</translation>
    </message>
    <message>
        <source>Check to start the beacon</source>
        <translation>Jelölje be a jeladó indításához</translation>
    </message>
    <message>
        <source>TX command only when sending the beacon</source>
        <translation>TX vezérlés csak a jeladó adásakor</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Fejléc</translation>
    </message>
    <message>
        <source>Check to play the current time (= QTR hh:mm)</source>
        <translation>Jelölje be a pontos idő adásához (= QTR óó:pp)</translation>
    </message>
    <message>
        <source>Check boxes below to add preset messages</source>
        <translation>Jelölje be lent a hozzáadandó tárolt üzeneteket</translation>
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
        <translation>Lejátszandó szövegfájl (üres, ha nincs)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Tallózás</translation>
    </message>
    <message>
        <source>End of Message</source>
        <translation>Üzenet vége</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>PRÓBA</translation>
    </message>
</context>
<context>
    <name>DemoWindow</name>
    <message>
        <source>Demo</source>
        <translation>Bemutató</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kisebb</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Nagyobb</translation>
    </message>
    <message>
        <source>Line up</source>
        <translation>Sorral feljebb</translation>
    </message>
    <message>
        <source>Line down</source>
        <translation>Sorral lejjebb</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Oldallal feljebb</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Oldallal lejjebb</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
</context>
<context>
    <name>EntrySheetWindow</name>
    <message>
        <source>Entry sheet</source>
        <translation>Beviteli lap</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Hide</source>
        <translation>Elrejtés</translation>
    </message>
    <message>
        <source>UFT8 =&gt; ANSI</source>
        <translation>UTF8 =&gt; ANSI</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Bemutató</translation>
    </message>
    <message>
        <source>Add noise. Click right to set level</source>
        <translation>Zajt ad hozzá. Jobb kattintással a szint állítható</translation>
    </message>
    <message>
        <source>Add QSB. Click right to set level</source>
        <translation>QSB-t ad hozzá. Jobb kattintással a szint állítható</translation>
    </message>
    <message>
        <source>Add frequency drift. Click right to set level</source>
        <translation>Frekvenciacsúszást ad hozzá. Jobb kattintással a szint állítható</translation>
    </message>
</context>
<context>
    <name>FilterWindow</name>
    <message>
        <source>AUDIO FILTER SETTING</source>
        <translation>HANGSZŰRŐ BEÁLLÍTÁSA</translation>
    </message>
    <message>
        <source>Center Frequency</source>
        <translation>Középfrekvencia</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Sávszélesség</translation>
    </message>
    <message>
        <source>Check to activate the filter</source>
        <translation>Jelölje be a szűrő bekapcsolásához</translation>
    </message>
    <message>
        <source>Note that the filtering is applied only on the active audio channel.</source>
        <translation>A szűrés csak az aktív hangcsatornára hat.</translation>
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
        <translation>További ingyenes programok a honlapomon.</translation>
    </message>
    <message>
        <source>Check if I am up to date</source>
        <translation>Naprakész vagyok?</translation>
    </message>
    <message>
        <source>Look for a new release when opening KALVENTOR.</source>
        <translation>Új verzió keresése a KALVENTOR indításakor.</translation>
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
        <translation>Oktatói korlátozások</translation>
    </message>
    <message>
        <source>Masked file</source>
        <translation>Rejtett fájl</translation>
    </message>
    <message>
        <source>Masked random</source>
        <translation>Rejtett véletlen</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Rögzített sebesség</translation>
    </message>
    <message>
        <source>Fixed note</source>
        <translation>Rögzített hang</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Hibás jelszó</translation>
    </message>
    <message>
        <source>Please create a password to accept limitations</source>
        <translation>A korlátozások elfogadásához hozzon létre egy jelszót</translation>
    </message>
    <message>
        <source>Check to inhibit Instructor mode (password required)</source>
        <translation>Jelölje be az oktatói mód kikapcsolásához (jelszó szükséges)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>LessonChoicePanel</name>
    <message>
        <source>Input 55 characters maximum or choose a lesson</source>
        <translation>Legfeljebb 55 karaktert írjon be, vagy válasszon leckét</translation>
    </message>
    <message>
        <source>The current set of lessons is: LOCAL</source>
        <translation>A jelenlegi leckekészlet: LOCAL</translation>
    </message>
    <message>
        <source>Double-click to enter the lesson. Right click to create or to modify the selected lesson</source>
        <translation>Dupla kattintással belép a leckébe. Jobb kattintással létrehozza vagy módosítja a kiválasztott leckét</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Set lessons</source>
        <translation>Leckék beállítása</translation>
    </message>
    <message>
        <source>Non-Morse characters will not be played</source>
        <translation>A Morse-kód nélküli karakterek nem szólalnak meg</translation>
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
        <translation>Dupla kattintással belép a leckébe. Jobb kattintással létrehozza vagy módosítja a kiválasztott leckét</translation>
    </message>
    <message>
        <source>Alternatively, to change the set of lessons, use menu Tools/Lesson settings</source>
        <translation>A leckekészlet az Eszközök/Leckebeállítások menüben is váltható</translation>
    </message>
    <message>
        <source>More help</source>
        <translation>További segítség</translation>
    </message>
</context>
<context>
    <name>LessonSettingsPanel</name>
    <message>
        <source>LESSON SETTINGS</source>
        <translation>LECKEBEÁLLÍTÁSOK</translation>
    </message>
    <message>
        <source>MY LOCAL LESSONS</source>
        <translation>SAJÁT LECKÉIM</translation>
    </message>
    <message>
        <source>&lt;= Choose a lesson number (1..60)</source>
        <translation>&lt;= Válasszon leckeszámot (1..60)</translation>
    </message>
    <message>
        <source>Input 55 characters maximum and enter</source>
        <translation>Legfeljebb 55 karaktert írjon be, majd Enter</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>After lesson number&apos;s text is entered and you exit this box, you can then use this lesson in the Quiz or Random portion</source>
        <translation>Miután a lecke szövegét beírta és elhagyta ezt a mezőt, a lecke használható a Kvízben vagy a véletlen karaktereknél</translation>
    </message>
    <message>
        <source>Choose local lessons</source>
        <translation>Saját leckék választása</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>LESSONS according to the KOCH method</source>
        <translation>LECKÉK a KOCH-módszer szerint</translation>
    </message>
    <message>
        <source>Enter characters in order of learning</source>
        <translation>Írja be a karaktereket a tanulás sorrendjében</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Alaphelyzet</translation>
    </message>
    <message>
        <source>Note: [BT] is character = ; [AR] is character + ; [SK] is character &gt; ; [error] is character &lt;</source>
        <translation>Megjegyzés: [BT] az = karakter ; [AR] a + karakter ; [SK] a &gt; karakter ; [hiba] a &lt; karakter</translation>
    </message>
    <message>
        <source>Choose the KOCH method</source>
        <translation>A KOCH-módszer választása</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>LocalCharacterPanel</name>
    <message>
        <source>LOCAL CHARACTER ENTRY</source>
        <translation>SAJÁT KARAKTER BEVITELE</translation>
    </message>
    <message>
        <source>&lt;= Input a printable character</source>
        <translation>&lt;= Írjon be egy nyomtatható karaktert</translation>
    </message>
    <message>
        <source>&lt;= Input the dot/dash code</source>
        <translation>&lt;= Írja be a pont-vonás kódot</translation>
    </message>
    <message>
        <source>&lt;= Comment</source>
        <translation>&lt;= Megjegyzés</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Művelet</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Létrehozás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Standard characters cannot be modified</source>
        <translation>A szabványos karakterek nem módosíthatók</translation>
    </message>
</context>
<context>
    <name>LocalizedTexts</name>
    <message>
        <source>Replay &amp;Text</source>
        <translation>&amp;Szöveg ismétlése</translation>
    </message>
    <message>
        <source>Resume &amp;Text</source>
        <translation>&amp;Szöveg folytatása</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Elrejtés</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mutatás</translation>
    </message>
    <message>
        <source>Alternatively, to change the set of lessons, use menu Tools/Lesson settings</source>
        <translation>A leckekészlet az Eszközök/Leckebeállítások menüben is váltható</translation>
    </message>
    <message>
        <source>(Equal occurrence)</source>
        <translation>(Egyenlő előfordulás)</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lecke</translation>
    </message>
    <message>
        <source>local</source>
        <translation>saját</translation>
    </message>
    <message>
        <source>Word length= </source>
        <translation>Szóhossz= </translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Véletlen</translation>
    </message>
    <message>
        <source>Leading Vs</source>
        <translation>Kezdő V-kkel</translation>
    </message>
    <message>
        <source>No leading Vs</source>
        <translation>Kezdő V-k nélkül</translation>
    </message>
    <message>
        <source>Mixed Characters</source>
        <translation>Vegyes karakterek</translation>
    </message>
    <message>
        <source>Non-mixed characters</source>
        <translation>Nem vegyes karakterek</translation>
    </message>
    <message>
        <source>Callsigns</source>
        <translation>Hívójelek</translation>
    </message>
    <message>
        <source>Spacing between characters</source>
        <translation>Karakterek közti térköz</translation>
    </message>
    <message>
        <source>Characters remaining </source>
        <translation>Hátralévő karakterek </translation>
    </message>
    <message>
        <source>To change the font, please set Enlarge to 100%</source>
        <translation>A betűtípus módosításához állítsa a nagyítást 100%-ra</translation>
    </message>
    <message>
        <source>Not enough memory !</source>
        <translation>Nincs elég memória !</translation>
    </message>
    <message>
        <source>Can&apos;t open the sound card !</source>
        <translation>A hangkártya nem nyitható meg !</translation>
    </message>
    <message>
        <source>The local characters page is full !</source>
        <translation>A saját karakterek lapja megtelt !</translation>
    </message>
    <message>
        <source>No morse characters to play !</source>
        <translation>Nincs lejátszható Morse-karakter !</translation>
    </message>
    <message>
        <source>Stop random before clearing !</source>
        <translation>Törlés előtt állítsa le a véletlen adást !</translation>
    </message>
    <message>
        <source>Nothing to clear !</source>
        <translation>Nincs mit törölni !</translation>
    </message>
    <message>
        <source>Nothing to copy! Please select a text.</source>
        <translation>Nincs mit másolni! Jelöljön ki egy szöveget.</translation>
    </message>
    <message>
        <source>The Text file must have less than 10000 lines!</source>
        <translation>A szövegfájlnak 10000 sornál kevesebbet kell tartalmaznia!</translation>
    </message>
    <message>
        <source>Stop random before recording !</source>
        <translation>Felvétel előtt állítsa le a véletlen adást !</translation>
    </message>
    <message>
        <source>Nothing to record !</source>
        <translation>Nincs mit felvenni !</translation>
    </message>
    <message>
        <source>Stop playing before recording !</source>
        <translation>Felvétel előtt állítsa le a lejátszást !</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Írási hiba</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Fájlhiba</translation>
    </message>
    <message>
        <source>Can&apos;t open the file !</source>
        <translation>A fájl nem nyitható meg !</translation>
    </message>
    <message>
        <source>WEB or file error</source>
        <translation>WEB- vagy fájlhiba</translation>
    </message>
    <message>
        <source>Downloading the news...</source>
        <translation>A hírek letöltése...</translation>
    </message>
    <message>
        <source>Stop playing before changing sound card !</source>
        <translation>Hangkártyaváltás előtt állítsa le a lejátszást !</translation>
    </message>
    <message>
        <source>Starting and ending characters must be different !</source>
        <translation>A kezdő és a záró karakternek különböznie kell !</translation>
    </message>
    <message>
        <source>You quit ! Are you sure ?</source>
        <translation>Kilép a programból ! Biztos benne ?</translation>
    </message>
    <message>
        <source>This character has already a built-in Morse code. Do you confirm its creation as local ?</source>
        <translation>Ennek a karakternek már van beépített Morse-kódja. Biztosan saját karakterként hozza létre ?</translation>
    </message>
    <message>
        <source>This character has already a built-in Morse code. Do you confirm the creation as shortcut ?</source>
        <translation>Ennek a karakternek már van beépített Morse-kódja. Biztosan rövidítőjelként hozza létre ?</translation>
    </message>
    <message>
        <source>Shortcut page is full !</source>
        <translation>A rövidítőjelek lapja megtelt !</translation>
    </message>
    <message>
        <source>This code is too long: a character is played with at most %1 dots and dashes.</source>
        <translation>Ez a kód túl hosszú: egy karakter legfeljebb %1 pontból és vonásból állhat.</translation>
    </message>
    <message>
        <source>This local character of kalventor.ini is ignored:
%1
%2</source>
        <translation>A kalventor.ini ezen saját karaktere figyelmen kívül marad:
%1
%2</translation>
    </message>
    <message>
        <source>The line is not &quot; c  code  comment&quot; for a character that is not a letter, a figure or a stop, or the character is already defined.</source>
        <translation>A sor nem &quot; c  kód  megjegyzés&quot; alakú egy olyan karakterre, amely nem betű, számjegy vagy írásjel, vagy a karakter már definiálva van.</translation>
    </message>
    <message>
        <source>Its code has more than %1 dots and dashes and could not be played.</source>
        <translation>A kódja több mint %1 pontból és vonásból áll, így nem lehetne lejátszani.</translation>
    </message>
    <message>
        <source>There are already 26 local characters.</source>
        <translation>Már 26 saját karakter van.</translation>
    </message>
    <message>
        <source>Can&apos;t create kalventor.ini !</source>
        <translation>A kalventor.ini nem hozható létre !</translation>
    </message>
    <message>
        <source>Can&apos;t read kalventor.ini !
%1: %2
%3</source>
        <translation>A kalventor.ini nem olvasható !
%1: %2
%3</translation>
    </message>
    <message>
        <source>The default settings are used and will not be saved.</source>
        <translation>Az alapbeállítások érvényesek, és nem lesznek elmentve.</translation>
    </message>
    <message>
        <source>The default settings are used and will be saved in %1.</source>
        <translation>Az alapbeállítások érvényesek, és ide lesznek elmentve: %1.</translation>
    </message>
    <message>
        <source>The settings come from %1, whose folder is read-only.
They will be saved in %2.</source>
        <translation>A beállítások innen származnak: %1, amelynek mappája csak olvasható.
Ide lesznek elmentve: %2.</translation>
    </message>
    <message>
        <source>WARNING : Only ASCII / ANSI files supported. If your text is UFT8, depress once the button [U&gt;A] to convert into ANSI</source>
        <translation>FIGYELEM : csak ASCII / ANSI fájlok támogatottak. Ha a szöveg UTF8 kódolású, nyomja meg egyszer az [U&gt;A] gombot az ANSI-ra alakításhoz</translation>
    </message>
    <message>
        <source>Play F&amp;ile</source>
        <translation>&amp;Fájl lejátszása</translation>
    </message>
    <message>
        <source>Resume F&amp;ile</source>
        <translation>&amp;Fájl folytatása</translation>
    </message>
    <message>
        <source>QUIZ - Report</source>
        <translation>KVÍZ - Jelentés</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Lejátszva</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Hibák</translation>
    </message>
    <message>
        <source>Success (%)</source>
        <translation>Siker (%)</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Karakterek</translation>
    </message>
    <message>
        <source>Can&apos;t create Quiz file</source>
        <translation>A kvízfájl nem hozható létre</translation>
    </message>
    <message>
        <source>These characters need more review:</source>
        <translation>Ezeket a karaktereket még gyakorolni kell:</translation>
    </message>
    <message>
        <source>wait</source>
        <translation>várj</translation>
    </message>
    <message>
        <source>error</source>
        <translation>hiba</translation>
    </message>
    <message>
        <source>transmit</source>
        <translation>adj</translation>
    </message>
    <message>
        <source>end</source>
        <translation>vége</translation>
    </message>
    <message>
        <source>understood</source>
        <translation>vettem</translation>
    </message>
    <message>
        <source>No Joystick !</source>
        <translation>Nincs joystick !</translation>
    </message>
    <message>
        <source>No COM ..</source>
        <translation>Nincs COM ..</translation>
    </message>
    <message>
        <source>No COM ...</source>
        <translation>Nincs COM ...</translation>
    </message>
    <message>
        <source>No COM .....</source>
        <translation>Nincs COM .....</translation>
    </message>
    <message>
        <source>No COM !</source>
        <translation>Nincs COM !</translation>
    </message>
    <message>
        <source>Sound card error. Audio decoding unavailable. Check connections or other users then restart Kalventor</source>
        <translation>Hangkártyahiba. A hangdekódolás nem érhető el. Ellenőrizze a csatlakozásokat vagy a többi felhasználót, majd indítsa újra a Kalventort</translation>
    </message>
    <message>
        <source>When using the mouse buttons to send Morse code, the mouse cursor must remains on the KEY image</source>
        <translation>Ha az egérgombokkal ad Morse-jeleket, az egérmutatónak a BILLENTYŰ képén kell maradnia</translation>
    </message>
    <message>
        <source>Error COM</source>
        <translation>COM-hiba</translation>
    </message>
    <message>
        <source>Enter a VALID address as a 4 hexadecimal character string.
This address must be associated to an existing LPT port.
A non-valid address may generate a system error!
</source>
        <translation>Adjon meg egy ÉRVÉNYES, 4 hexadecimális karakterből álló címet.
A címnek egy létező LPT-porthoz kell tartoznia.
Az érvénytelen cím rendszerhibát okozhat!
</translation>
    </message>
    <message>
        <source>Detected LPT ports:
</source>
        <translation>Talált LPT-portok:
</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NINCS</translation>
    </message>
    <message>
        <source>LPT port address error</source>
        <translation>LPT-portcím hiba</translation>
    </message>
    <message>
        <source>CAUTION ! Your LPT port address must be valid ! KALVENTOR does not verify this address.</source>
        <translation>FIGYELEM ! Az LPT-port címének érvényesnek kell lennie ! A KALVENTOR nem ellenőrzi ezt a címet.</translation>
    </message>
    <message>
        <source>You are using the latest release!</source>
        <translation>A legújabb változatot használja!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Real speed (wpm) = %1</source>
        <translation>Valós sebesség (szó/perc) = %1</translation>
    </message>
    <message>
        <source>Spacing between characters=%1 / %2</source>
        <translation>Karakterek közti térköz=%1 / %2</translation>
    </message>
    <message>
        <source>You answer at a speed of about %1 wpm</source>
        <translation>Körülbelül %1 szó/perc sebességgel válaszol</translation>
    </message>
    <message>
        <source>A more recent release is available. See %1</source>
        <translation>Újabb változat érhető el. Lásd: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Változat: %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Mentve: %1</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored: only the characters of the Windows-1252 code page can be stored.</source>
        <translation>A(z) &quot;%1&quot; karakter nem tárolható: csak a Windows-1252 kódlap karakterei tárolhatók.</translation>
    </message>
    <message>
        <source>From your answer times you copy at about %1 wpm</source>
        <translation>Válaszidői alapján körülbelül %1 szó/perc sebességgel vesz</translation>
    </message>
    <message>
        <source>The settings were not saved when the program last ended.
%1</source>
        <translation>A beállítások nem lettek mentve a program legutóbbi bezárásakor.
%1</translation>
    </message>
    <message>
        <source>Path of the serial port:</source>
        <translation>A soros port elérési útja:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Enter Text</source>
        <translation>Szöveg beírása</translation>
    </message>
    <message>
        <source>Only characters having a morse code are played</source>
        <translation>Csak a Morse-kóddal rendelkező karakterek szólalnak meg</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>Szöveg törlése</translation>
    </message>
    <message>
        <source>MSG # &gt;&gt;</source>
        <translation>ÜZENET # &gt;&gt;</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Vezérlés</translation>
    </message>
    <message>
        <source>Replay &amp;Text</source>
        <translation>&amp;Szöveg ismétlése</translation>
    </message>
    <message>
        <source>Play F&amp;ile</source>
        <translation>&amp;Fájl lejátszása</translation>
    </message>
    <message>
        <source>Continue File</source>
        <translation>Fájl folytatása</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>to open the system volume control</source>
        <translation>a rendszer hangerő-szabályzójának megnyitása</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Választás</translation>
    </message>
    <message>
        <source>&amp;Alphabet</source>
        <translation>&amp;Ábécé</translation>
    </message>
    <message>
        <source>Q &amp;Codes</source>
        <translation>Q-&amp;kódok</translation>
    </message>
    <message>
        <source>A&amp;bbreviations</source>
        <translation>&amp;Rövidítések</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Véletlen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Quiz</source>
        <translation>K&amp;víz</translation>
    </message>
    <message>
        <source>Mo&amp;nitoring</source>
        <translation>&amp;Megfigyelés</translation>
    </message>
    <message>
        <source>On air</source>
        <translation>Adás</translation>
    </message>
    <message>
        <source>PTT ON when lit</source>
        <translation>A PTT bekapcsolva, ha világít</translation>
    </message>
    <message>
        <source>This is a freeware !</source>
        <translation>Ez egy ingyenes program !</translation>
    </message>
    <message>
        <source>KALVENTOR - Freeware</source>
        <translation>KALVENTOR - Ingyenes program</translation>
    </message>
    <message>
        <source>Click on the character to play</source>
        <translation>Kattintson a lejátszandó karakterre</translation>
    </message>
    <message>
        <source>Click on the Q code to play</source>
        <translation>Kattintson a lejátszandó Q-kódra</translation>
    </message>
    <message>
        <source>Click on the abreviation to play</source>
        <translation>Kattintson a lejátszandó rövidítésre</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Kvíz</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Megfigyelés</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Eszközök</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Beállítások</translation>
    </message>
    <message>
        <source>&amp;Random characters</source>
        <translation>&amp;Véletlen karakterek</translation>
    </message>
    <message>
        <source>&amp;Word options</source>
        <translation>Szóbeál&amp;lítások</translation>
    </message>
    <message>
        <source>W&amp;eight dash/dot</source>
        <translation>Vonás/&amp;pont súlyozás</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>Szöve&amp;g</translation>
    </message>
    <message>
        <source>Continuous &amp;Replay</source>
        <translation>Folyamatos &amp;ismétlés</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Egyebek</translation>
    </message>
    <message>
        <source>RANDOM: Delay before playing :</source>
        <translation>VÉLETLEN: várakozás lejátszás előtt :</translation>
    </message>
    <message>
        <source>QUIZ: Delay to play the first character</source>
        <translation>KVÍZ: várakozás az első karakter előtt</translation>
    </message>
    <message>
        <source>QUIZ: Show errors and wait before resuming</source>
        <translation>KVÍZ: a hibák mutatása és várakozás a folytatás előtt</translation>
    </message>
    <message>
        <source>MONITORING: Calibration factor if using a double key</source>
        <translation>MEGFIGYELÉS: kalibrációs tényező kettős billentyűnél</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Nyelv</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>New release available!</source>
        <translation>Új változat érhető el!</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hangerő</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Várakozás</translation>
    </message>
    <message>
        <source>&amp;Clear MemoRandom</source>
        <translation>MemoRandom &amp;törlése</translation>
    </message>
    <message>
        <source>&amp;Save MemoRandom as text file</source>
        <translation>MemoRandom &amp;mentése szövegfájlként</translation>
    </message>
    <message>
        <source>&amp;Record MemoRandom as Wave File</source>
        <translation>MemoRandom &amp;felvétele Wave-fájlként</translation>
    </message>
    <message>
        <source>&amp;Generate a quick random serial</source>
        <translation>Gyors véletlen &amp;sorozat készítése</translation>
    </message>
    <message>
        <source>Record Textbox as &amp;Wave File</source>
        <translation>A szövegmező felvétele &amp;Wave-fájlként</translation>
    </message>
    <message>
        <source>Save Monitoring as &amp;text file</source>
        <translation>&amp;A megfigyelés mentése szövegfájlként</translation>
    </message>
    <message>
        <source>Clear &amp;Monitoring</source>
        <translation>A megfigyelés tö&amp;rlése</translation>
    </message>
    <message>
        <source>Copy (CTRL+C)</source>
        <translation>Másolás (CTRL+C)</translation>
    </message>
    <message>
        <source>Paste (CTRL+V)</source>
        <translation>Beillesztés (CTRL+V)</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Mindig felül</translation>
    </message>
    <message>
        <source>L&amp;ocal characters</source>
        <translation>Sa&amp;ját karakterek</translation>
    </message>
    <message>
        <source>S&amp;hortcuts</source>
        <translation>Rö&amp;vidítőjelek</translation>
    </message>
    <message>
        <source>&amp;Lesson settings</source>
        <translation>&amp;Leckebeállítások</translation>
    </message>
    <message>
        <source>Local messages</source>
        <translation>Saját üzenetek</translation>
    </message>
    <message>
        <source>Beacon</source>
        <translation>Jeladó</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Add &amp;VVVVV</source>
        <translation>VVVVV &amp;hozzáadása</translation>
    </message>
    <message>
        <source>&amp;Non-mixed characters</source>
        <translation>&amp;Nem vegyes karakterek</translation>
    </message>
    <message>
        <source>C&amp;allsigns</source>
        <translation>&amp;Hívójelek</translation>
    </message>
    <message>
        <source>Always hide when playing</source>
        <translation>Lejátszáskor mindig elrejtve</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Kisbetűk</translation>
    </message>
    <message>
        <source>&amp;Spacing between characters</source>
        <translation>&amp;Karakterek közti térköz</translation>
    </message>
    <message>
        <source>Spacing between &amp;words</source>
        <translation>&amp;Szavak közti térköz</translation>
    </message>
    <message>
        <source>&amp;Delayed Play</source>
        <translation>&amp;Késleltetett lejátszás</translation>
    </message>
    <message>
        <source>&amp;Masked text</source>
        <translation>&amp;Maszkolt szöveg</translation>
    </message>
    <message>
        <source>QR&amp;I (Pitch)</source>
        <translation>QR&amp;I (hangmagasság)</translation>
    </message>
    <message>
        <source>QR&amp;N (noise) settings</source>
        <translation>QR&amp;N-beállítások (zaj)</translation>
    </message>
    <message>
        <source>QS&amp;B setting</source>
        <translation>QS&amp;B-beállítás</translation>
    </message>
    <message>
        <source>QR&amp;H settings</source>
        <translation>QR&amp;H-beállítások</translation>
    </message>
    <message>
        <source>&amp;Audio filter (Monitoring)</source>
        <translation>Hangszű&amp;rő (Megfigyelés)</translation>
    </message>
    <message>
        <source>Instructor limitations</source>
        <translation>Oktatói korlátozások</translation>
    </message>
    <message>
        <source>The Enter key stops Random and Quiz</source>
        <translation>Az Enter billentyű leállítja a Véletlent és a Kvízt</translation>
    </message>
    <message>
        <source>Play system sound when Random or Quiz stop</source>
        <translation>Rendszerhang, amikor a Véletlen vagy a Kvíz leáll</translation>
    </message>
    <message>
        <source>&amp;Hide hints</source>
        <translation>&amp;Tippek elrejtése</translation>
    </message>
    <message>
        <source>Always show the entry &amp;sheet</source>
        <translation>A beviteli &amp;lap mindig látszik</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Betűtípus</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Nagyító</translation>
    </message>
    <message>
        <source>RANDOM: Enable Replay with right-click on Play</source>
        <translation>VÉLETLEN: ismétlés jobb kattintással a Lejátszás gombon</translation>
    </message>
    <message>
        <source>FILE: Add a space at the end of each line</source>
        <translation>FÁJL: szóköz minden sor végére</translation>
    </message>
    <message>
        <source>FILE: On opening, change starting position by click</source>
        <translation>FÁJL: megnyitáskor a kezdőpont kattintással választható</translation>
    </message>
    <message>
        <source>FILE: Download AFP news when choosing the &quot;AFP_News_XX&quot; file</source>
        <translation>FÁJL: AFP-hírek letöltése az &quot;AFP_News_XX&quot; fájl választásakor</translation>
    </message>
    <message>
        <source>QUIZ: Equal occurrence of each character</source>
        <translation>KVÍZ: minden karakter egyenlő gyakorisággal</translation>
    </message>
    <message>
        <source>QUIZ: Replay last erroneous character</source>
        <translation>KVÍZ: az utolsó hibás karakter ismétlése</translation>
    </message>
    <message>
        <source>QUIZ: Hide the Kalventor report when playing</source>
        <translation>KVÍZ: a Kalventor-jelentés elrejtése lejátszáskor</translation>
    </message>
    <message>
        <source>MONITORING: Text control for kids</source>
        <translation>MEGFIGYELÉS: szövegellenőrzés gyerekeknek</translation>
    </message>
    <message>
        <source>MONITORING: The Error code (HH) is active</source>
        <translation>MEGFIGYELÉS: a hibakód (HH) aktív</translation>
    </message>
    <message>
        <source>MONITORING: Unlimited dash duration if CTRL or single key</source>
        <translation>MEGFIGYELÉS: korlátlan vonáshossz CTRL-lel vagy egyszerű billentyűvel</translation>
    </message>
    <message>
        <source>MONITORING: Special characters displayed as ANSI characters</source>
        <translation>MEGFIGYELÉS: különleges karakterek ANSI-karakterként</translation>
    </message>
    <message>
        <source>MONITORING: Special characters displayed as text</source>
        <translation>MEGFIGYELÉS: különleges karakterek szövegként</translation>
    </message>
    <message>
        <source>MONITORING: Local characters displayed as text</source>
        <translation>MEGFIGYELÉS: saját karakterek szövegként</translation>
    </message>
    <message>
        <source>MONITORING: Click filtering (wrt sound card)</source>
        <translation>MEGFIGYELÉS: kattanásszűrés (a hangkártyától függően)</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>&amp;Sound card</source>
        <translation>&amp;Hangkártya</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Szórakozás</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Kapcsolási rajzok</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Információ</translation>
    </message>
    <message>
        <source>Check for a new release when opening KALVENTOR</source>
        <translation>Új változat keresése a KALVENTOR indításakor</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Változat</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Next lesson page</source>
        <translation>Következő leckeoldal</translation>
    </message>
    <message>
        <source>Previous lesson page</source>
        <translation>Előző leckeoldal</translation>
    </message>
    <message>
        <source>&amp;Letters</source>
        <translation>&amp;Betűk</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Számjegyek</translation>
    </message>
    <message>
        <source>&amp;Stops</source>
        <translation>Í&amp;rásjelek</translation>
    </message>
    <message>
        <source>L&amp;ocal</source>
        <translation>S&amp;aját</translation>
    </message>
    <message>
        <source>L&amp;etters + Figures</source>
        <translation>Betűk + Szá&amp;mjegyek</translation>
    </message>
    <message>
        <source>&amp;Chosen characters</source>
        <translation>&amp;Választott karakterek</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>M&amp;ind</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Szókincs</translation>
    </message>
    <message>
        <source>&amp;2-character length</source>
        <translation>&amp;2 karakter hosszú</translation>
    </message>
    <message>
        <source>&amp;3-character length</source>
        <translation>&amp;3 karakter hosszú</translation>
    </message>
    <message>
        <source>&amp;4-character length</source>
        <translation>&amp;4 karakter hosszú</translation>
    </message>
    <message>
        <source>&amp;5-character length</source>
        <translation>&amp;5 karakter hosszú</translation>
    </message>
    <message>
        <source>&amp;6-character length</source>
        <translation>&amp;6 karakter hosszú</translation>
    </message>
    <message>
        <source>&amp;7-character length</source>
        <translation>&amp;7 karakter hosszú</translation>
    </message>
    <message>
        <source>&amp;8-character length</source>
        <translation>&amp;8 karakter hosszú</translation>
    </message>
    <message>
        <source>&amp;Random length (2 to 8)</source>
        <translation>&amp;Véletlen hossz (2-től 8-ig)</translation>
    </message>
    <message>
        <source>&amp;3/1 normal</source>
        <translation>&amp;3/1 normál</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Standby 1 s</source>
        <translation>Várakozás 1 s</translation>
    </message>
    <message>
        <source>Standby 10 s</source>
        <translation>Várakozás 10 s</translation>
    </message>
    <message>
        <source>Standby 1 min</source>
        <translation>Várakozás 1 perc</translation>
    </message>
    <message>
        <source>Standby 5 min</source>
        <translation>Várakozás 5 perc</translation>
    </message>
</context>
<context>
    <name>MaskedTextPanel</name>
    <message>
        <source>MASKED TEXT DELIMITORS</source>
        <translation>A MASZKOLT SZÖVEG HATÁROLÓI</translation>
    </message>
    <message>
        <source>&lt;=  Input starting character</source>
        <translation>&lt;=  Írja be a kezdő karaktert</translation>
    </message>
    <message>
        <source>&lt;=  Input ending character</source>
        <translation>&lt;=  Írja be a záró karaktert</translation>
    </message>
    <message>
        <source>Texts will be ignored between those two characters</source>
        <translation>A két karakter közti szöveg figyelmen kívül marad</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do not show this warning anymore</source>
        <translation>Ne mutassa többé ezt a figyelmeztetést</translation>
    </message>
</context>
<context>
    <name>MessagePanel</name>
    <message>
        <source>   LOCAL MESSAGES</source>
        <translation>   SAJÁT ÜZENETEK</translation>
    </message>
    <message>
        <source>Click to send this message</source>
        <translation>Kattintson az üzenet elküldéséhez</translation>
    </message>
</context>
<context>
    <name>MonitorInfoWindow</name>
    <message>
        <source>MONITORING</source>
        <translation>FIGYELÉS</translation>
    </message>
    <message>
        <source>Choose keyer port with menu Port</source>
        <translation>A billentyű portját a Port menüben válassza ki</translation>
    </message>
    <message>
        <source>If MOUSE, mouse pointer on the keyer icon down-left</source>
        <translation>EGÉR esetén az egérmutató a bal alsó billentyű ikonon legyen</translation>
    </message>
    <message>
        <source>If CTRL, click in the text box first: the CTRL key works while it has the focus</source>
        <translation>CTRL esetén előbb kattintson a szövegmezőbe: a CTRL billentyű addig működik, amíg az aktív</translation>
    </message>
    <message>
        <source>If COM, click the &quot;ptt&quot; button so that DTR/RTS supply +12 V where your key needs it</source>
        <translation>COM esetén kattintson a &quot;ptt&quot; gombra, hogy a DTR/RTS +12 V-ot adjon, ahol a billentyűnek kell</translation>
    </message>
    <message>
        <source>Adjust speed by comparing your dot and the E dot from keyboard</source>
        <translation>A sebességet úgy állítsa be, hogy a pontját a billentyűzeten beírt E pontjához hasonlítja</translation>
    </message>
    <message>
        <source>&quot;?&quot; is a dot that is too long or a dash that is too short, &quot;!&quot; a dash that is too long</source>
        <translation>&quot;?&quot; túl hosszú pont vagy túl rövid vonás, &quot;!&quot; túl hosszú vonás</translation>
    </message>
    <message>
        <source>More help</source>
        <translation>További súgó</translation>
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
        <translation>Hangdekódolás</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>BAL</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>JOBB</translation>
    </message>
    <message>
        <source>Decoder threshold</source>
        <translation>Küszöbszint</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <source>Audio Filter</source>
        <translation>Hangszűrő</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Szűrő</translation>
    </message>
    <message>
        <source>Single key</source>
        <translation>Egyszerű</translation>
    </message>
    <message>
        <source>Dual key normal</source>
        <translation>Kettős, normál</translation>
    </message>
    <message>
        <source>Dual key reverse</source>
        <translation>Kettős, fordított</translation>
    </message>
    <message>
        <source>KEYER port</source>
        <translation>A BILLENTYŰ portja</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Egér</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>BILL.</translation>
    </message>
    <message>
        <source>UpperCase</source>
        <translation>Nagybetűk</translation>
    </message>
    <message>
        <source>Clear monitoring</source>
        <translation>A megfigyelés törlése</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>DTR/RTS supply</source>
        <translation>DTR/RTS tápellátás</translation>
    </message>
    <message>
        <source>Keying hints</source>
        <translation>Billentyűzési tanácsok</translation>
    </message>
    <message>
        <source>for kids</source>
        <translation>gyerekeknek</translation>
    </message>
</context>
<context>
    <name>PortDiscovery</name>
    <message>
        <source>%1 is not a terminal device</source>
        <translation>%1 nem termináleszköz</translation>
    </message>
    <message>
        <source>%1 is the system console</source>
        <translation>%1 a rendszerkonzol</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>QuizPanel</name>
    <message>
        <source>Listen and type your answer</source>
        <translation>Hallgassa meg, és írja be a választ</translation>
    </message>
    <message>
        <source>The current lesson is : </source>
        <translation>A jelenlegi lecke : </translation>
    </message>
    <message>
        <source>Click on white box above to choose lesson or use Menu Options/Random characters</source>
        <translation>Kattintson a fenti fehér mezőre a lecke választásához, vagy használja a Beállítások/Véletlen karakterek menüt</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>LEJÁTSZÁS</translation>
    </message>
    <message>
        <source>Menu Options/Miscellaneous/QUIZ: to set the delay to play the first character</source>
        <translation>Beállítások/Egyebek/KVÍZ menü: az első karakter előtti várakozás beállítása</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>to Stop Quiz</source>
        <translation>a Kvíz leállítása</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Megjelölés</translation>
    </message>
    <message>
        <source>Shorten delay</source>
        <translation>Rövidebb várakozás</translation>
    </message>
    <message>
        <source>Shorten delay when answer is given</source>
        <translation>Rövidebb várakozás, ha a válasz megvan</translation>
    </message>
    <message>
        <source>Variable speed</source>
        <translation>Változó sebesség</translation>
    </message>
    <message>
        <source>Variable delay</source>
        <translation>Változó várakozás</translation>
    </message>
    <message>
        <source>Kalventor report</source>
        <translation>Kalventor-jelentés</translation>
    </message>
    <message>
        <source>Click the image to hide it or to show it</source>
        <translation>Kattintson a képre az elrejtéshez vagy a megjelenítéshez</translation>
    </message>
    <message>
        <source>Proficiency Score
(Click to hide)</source>
        <translation>Jártassági pontszám
(kattintásra elrejtve)</translation>
    </message>
    <message>
        <source>These characters need more review:</source>
        <translation>Ezeket a karaktereket még gyakorolni kell:</translation>
    </message>
    <message>
        <source>Clear report</source>
        <translation>Jelentés törlése</translation>
    </message>
    <message>
        <source>Detailed report</source>
        <translation>Részletes jelentés</translation>
    </message>
</context>
<context>
    <name>QuizReportWindow</name>
    <message>
        <source>QUIZ - Report</source>
        <translation>KVÍZ - Jelentés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
</context>
<context>
    <name>RandomPanel</name>
    <message>
        <source>Change</source>
        <translation>Csere</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>Karakterek száma</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Clear MemoRandom</source>
        <translation>MemoRandom törlése</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Elrejtés</translation>
    </message>
    <message>
        <source>Show entry sheet</source>
        <translation>A beviteli lap megjelenítése</translation>
    </message>
    <message>
        <source>Add noise. Click right to set level</source>
        <translation>Zajt ad hozzá. Jobb kattintással a szint állítható</translation>
    </message>
    <message>
        <source>Add QSB. Click right to set level</source>
        <translation>QSB-t ad hozzá. Jobb kattintással a szint állítható</translation>
    </message>
    <message>
        <source>Add frequency drift. Click right to set level</source>
        <translation>Frekvenciacsúszást ad hozzá. Jobb kattintással a szint állítható</translation>
    </message>
</context>
<context>
    <name>RecordingPanel</name>
    <message>
        <source>RECORDING AS WAVE FILE</source>
        <translation>FELVÉTEL WAVE-FÁJLKÉNT</translation>
    </message>
    <message>
        <source>The Wave File Size will be about</source>
        <translation>A Wave-fájl mérete körülbelül</translation>
    </message>
    <message>
        <source>Do you want to record anyway ?</source>
        <translation>Mégis felveszi ?</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formátum</translation>
    </message>
    <message>
        <source>Mono 8 bits</source>
        <translation>Monó 8 bit</translation>
    </message>
    <message>
        <source>Mono 16 bits</source>
        <translation>Monó 16 bit</translation>
    </message>
    <message>
        <source>Stereo 8 bits</source>
        <translation>Sztereó 8 bit</translation>
    </message>
    <message>
        <source>Stereo 16 bits</source>
        <translation>Sztereó 16 bit</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Mintavételi frekvencia</translation>
    </message>
    <message>
        <source>Also write an MP3 file beside the WAV file</source>
        <translation>MP3-fájl írása is a WAV-fájl mellé</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
</context>
<context>
    <name>ReferenceLists</name>
    <message>
        <source>to be cont&apos;d on next page</source>
        <translation>Folytatás a következő oldalon</translation>
    </message>
    <message>
        <source>LETTERS</source>
        <translation>BETŰK</translation>
    </message>
    <message>
        <source>=======</source>
        <comment>under LETTERS</comment>
        <translation>=====</translation>
    </message>
    <message>
        <source>FIGURES</source>
        <translation>SZÁMJEGYEK</translation>
    </message>
    <message>
        <source>=======</source>
        <comment>under FIGURES</comment>
        <translation>==========</translation>
    </message>
    <message>
        <source>STOPS</source>
        <translation>ÍRÁSJELEK</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>under STOPS</comment>
        <translation>=========</translation>
    </message>
    <message>
        <source>(End of message)</source>
        <translation>(Üzenet vége)</translation>
    </message>
    <message>
        <source>SPECIALS CHARACTERS</source>
        <translation>KÜLÖNLEGES JELEK</translation>
    </message>
    <message>
        <source>==================</source>
        <comment>under SPECIALS CHARACTERS</comment>
        <translation>================</translation>
    </message>
    <message>
        <source>(Transmit &quot;(&quot;)</source>
        <translation>(Adjon &quot;(&quot;)</translation>
    </message>
    <message>
        <source>(Wait &quot;&amp;&quot;)</source>
        <translation>(Várjon &quot;&amp;&quot;)</translation>
    </message>
    <message>
        <source>(Error &quot;&lt;&quot;)</source>
        <translation>(Hiba &quot;&lt;&quot;)</translation>
    </message>
    <message>
        <source>(End of work &quot;&gt;&quot;)</source>
        <translation>(Forgalom vége &quot;&gt;&quot;)</translation>
    </message>
    <message>
        <source>(Understood  )</source>
        <translation>(Értettem  )</translation>
    </message>
    <message>
        <source>LOCAL CHARACTERS</source>
        <translation>SAJÁT KARAKTEREK</translation>
    </message>
    <message>
        <source>================</source>
        <comment>under LOCAL CHARACTERS</comment>
        <translation>================</translation>
    </message>
    <message>
        <source>see Tools/Local characters</source>
        <translation>lásd Eszközök/Saját karakterek</translation>
    </message>
    <message>
        <source>SHORTCUTS</source>
        <translation>RÖVIDÍTŐJELEK</translation>
    </message>
    <message>
        <source>=========</source>
        <comment>under SHORTCUTS</comment>
        <translation>=============</translation>
    </message>
    <message>
        <source>see Tools/Shortcuts</source>
        <translation>lásd Eszközök/Rövidítőjelek</translation>
    </message>
    <message>
        <source>to Send location or station name</source>
        <comment>QRA</comment>
        <translation>Az állomás nevének vagy helyének megadása</translation>
    </message>
    <message>
        <source>to Send Distance between stations</source>
        <comment>QRB</comment>
        <translation>Az állomások távolságának megadása</translation>
    </message>
    <message>
        <source>to send Frequency value</source>
        <comment>QRG</comment>
        <translation>A frekvencia megadása</translation>
    </message>
    <message>
        <source>to Inform that Frequency Drift occurs</source>
        <comment>QRH</comment>
        <translation>Frekvenciavándorlás jelzése</translation>
    </message>
    <message>
        <source>to Send Signal tonality</source>
        <comment>QRI</comment>
        <translation>A jel hangszínének megadása</translation>
    </message>
    <message>
        <source>to Send Signal Intelligibility value</source>
        <comment>QRK</comment>
        <translation>A jel érthetőségének megadása</translation>
    </message>
    <message>
        <source>to be Busy</source>
        <comment>QRL</comment>
        <translation>Foglalt</translation>
    </message>
    <message>
        <source>to be Interfered</source>
        <comment>QRM</comment>
        <translation>Zavarás</translation>
    </message>
    <message>
        <source>to be Troubled with Static</source>
        <comment>QRN</comment>
        <translation>Légköri zavarok</translation>
    </message>
    <message>
        <source>to Increase power</source>
        <comment>QRO</comment>
        <translation>Teljesítmény növelése</translation>
    </message>
    <message>
        <source>to Decrease power</source>
        <comment>QRP</comment>
        <translation>Teljesítmény csökkentése</translation>
    </message>
    <message>
        <source>to Send faster</source>
        <comment>QRQ</comment>
        <translation>Gyorsabb adás</translation>
    </message>
    <message>
        <source>to Send more slowly</source>
        <comment>QRS</comment>
        <translation>Lassabb adás</translation>
    </message>
    <message>
        <source>to Stop sending</source>
        <comment>QRT</comment>
        <translation>Adás befejezése</translation>
    </message>
    <message>
        <source>to Inform if anything is to be sent</source>
        <comment>QRU</comment>
        <translation>Van-e valami adnivaló</translation>
    </message>
    <message>
        <source>to be Ready</source>
        <comment>QRV</comment>
        <translation>Készen állok</translation>
    </message>
    <message>
        <source>to Call later</source>
        <comment>QRX</comment>
        <translation>Hívjon később</translation>
    </message>
    <message>
        <source>to Send Station Call</source>
        <comment>QRZ</comment>
        <translation>A hívó állomás hívójelének megadása</translation>
    </message>
    <message>
        <source>to Send Signal Strength value</source>
        <comment>QSA</comment>
        <translation>A jelerősség megadása</translation>
    </message>
    <message>
        <source>to Inform that Fading occurs</source>
        <comment>QSB</comment>
        <translation>Fading (elhalkulás) jelzése</translation>
    </message>
    <message>
        <source>to Inform of bad Keying</source>
        <comment>QSD</comment>
        <translation>Rossz billentyűzés jelzése</translation>
    </message>
    <message>
        <source>to Listen between signals</source>
        <comment>QSK</comment>
        <translation>Hallgatás a jelek között</translation>
    </message>
    <message>
        <source>to Acknowledge</source>
        <comment>QSL</comment>
        <translation>Vétel nyugtázása</translation>
    </message>
    <message>
        <source>to Communicate on the air</source>
        <comment>QSO</comment>
        <translation>Rádiós összeköttetés</translation>
    </message>
    <message>
        <source>to Relay the communication</source>
        <comment>QSP</comment>
        <translation>Az üzenet továbbítása</translation>
    </message>
    <message>
        <source>to Transmit on the same frequency</source>
        <comment>QSU</comment>
        <translation>Adás ugyanazon a frekvencián</translation>
    </message>
    <message>
        <source>to Send a series of letter V</source>
        <comment>QSV</comment>
        <translation>V betűk sorozatának adása</translation>
    </message>
    <message>
        <source>to Transmit on an other frequency</source>
        <comment>QSY</comment>
        <translation>Adás másik frekvencián</translation>
    </message>
    <message>
        <source>to Send Geographical position</source>
        <comment>QTH</comment>
        <translation>A földrajzi hely megadása</translation>
    </message>
    <message>
        <source>to Send Time</source>
        <comment>QTR</comment>
        <translation>A pontos idő megadása</translation>
    </message>
    <message>
        <source>about</source>
        <comment>ABT</comment>
        <translation>körülbelül</translation>
    </message>
    <message>
        <source>antenna</source>
        <comment>ANT</comment>
        <translation>antenna</translation>
    </message>
    <message>
        <source>QSL bureau</source>
        <comment>BURO</comment>
        <translation>QSL iroda</translation>
    </message>
    <message>
        <source>confirm</source>
        <comment>CFM</comment>
        <translation>megerősít</translation>
    </message>
    <message>
        <source>cloudy</source>
        <comment>CLDY</comment>
        <translation>felhős</translation>
    </message>
    <message>
        <source>clear</source>
        <comment>CLR</comment>
        <translation>tiszta</translation>
    </message>
    <message>
        <source>seek you, call</source>
        <comment>CQ</comment>
        <translation>általános hívás</translation>
    </message>
    <message>
        <source>see you later</source>
        <comment>CUL</comment>
        <translation>viszonthallásra</translation>
    </message>
    <message>
        <source>dear</source>
        <comment>DR</comment>
        <translation>kedves</translation>
    </message>
    <message>
        <source>long distance</source>
        <comment>DX</comment>
        <translation>nagy távolság</translation>
    </message>
    <message>
        <source>fine business</source>
        <comment>FB</comment>
        <translation>nagyon jó</translation>
    </message>
    <message>
        <source>for</source>
        <comment>FER</comment>
        <translation>részére</translation>
    </message>
    <message>
        <source>good afternoon</source>
        <comment>GA</comment>
        <translation>jó napot (délután)</translation>
    </message>
    <message>
        <source>good bye</source>
        <comment>GB</comment>
        <translation>viszontlátásra</translation>
    </message>
    <message>
        <source>good day or good</source>
        <comment>GD</comment>
        <translation>jó napot vagy jó</translation>
    </message>
    <message>
        <source>good evening</source>
        <comment>GE</comment>
        <translation>jó estét</translation>
    </message>
    <message>
        <source>good luck</source>
        <comment>GL</comment>
        <translation>sok szerencsét</translation>
    </message>
    <message>
        <source>good morning</source>
        <comment>GM</comment>
        <translation>jó reggelt</translation>
    </message>
    <message>
        <source>good night</source>
        <comment>GN</comment>
        <translation>jó éjszakát</translation>
    </message>
    <message>
        <source>ground plane</source>
        <comment>GP</comment>
        <translation>ground plane antenna</translation>
    </message>
    <message>
        <source>hope</source>
        <comment>HPE</comment>
        <translation>remélem</translation>
    </message>
    <message>
        <source>hope see you again</source>
        <comment>HPECUAGN</comment>
        <translation>remélem, újra hallom</translation>
    </message>
    <message>
        <source>hope see you later</source>
        <comment>HPECUL</comment>
        <translation>remélem, később hallom</translation>
    </message>
    <message>
        <source>how</source>
        <comment>HW</comment>
        <translation>hogyan</translation>
    </message>
    <message>
        <source>long wire</source>
        <comment>LW</comment>
        <translation>hosszúhuzal-antenna</translation>
    </message>
    <message>
        <source>many</source>
        <comment>MNI</comment>
        <translation>sok</translation>
    </message>
    <message>
        <source>near or serial number</source>
        <comment>NR</comment>
        <translation>közel vagy sorszám</translation>
    </message>
    <message>
        <source>old man</source>
        <comment>OM</comment>
        <translation>rádióamatőr barát</translation>
    </message>
    <message>
        <source>please</source>
        <comment>PSE</comment>
        <translation>kérem</translation>
    </message>
    <message>
        <source>power</source>
        <comment>PWR</comment>
        <translation>teljesítmény</translation>
    </message>
    <message>
        <source>roger, OK</source>
        <comment>R</comment>
        <translation>vettem, OK</translation>
    </message>
    <message>
        <source>running</source>
        <comment>RIG</comment>
        <translation>berendezés</translation>
    </message>
    <message>
        <source>repeat</source>
        <comment>RPT</comment>
        <translation>ismételje</translation>
    </message>
    <message>
        <source>repeat all after</source>
        <comment>RPT AA</comment>
        <translation>ismételjen mindent ... után</translation>
    </message>
    <message>
        <source>repeat all before</source>
        <comment>RPT AB</comment>
        <translation>ismételjen mindent ... előtt</translation>
    </message>
    <message>
        <source>report</source>
        <comment>RPRT</comment>
        <translation>riport</translation>
    </message>
    <message>
        <source>signal report</source>
        <comment>RST</comment>
        <translation>jelriport</translation>
    </message>
    <message>
        <source>receiver</source>
        <comment>RX</comment>
        <translation>vevő</translation>
    </message>
    <message>
        <source>station</source>
        <comment>STN</comment>
        <translation>állomás</translation>
    </message>
    <message>
        <source>temperature</source>
        <comment>TEMP</comment>
        <translation>hőmérséklet</translation>
    </message>
    <message>
        <source>thanks</source>
        <comment>TKS</comment>
        <translation>köszönöm</translation>
    </message>
    <message>
        <source>thank you</source>
        <comment>TU</comment>
        <translation>köszönöm</translation>
    </message>
    <message>
        <source>transmitter</source>
        <comment>TX</comment>
        <translation>adó</translation>
    </message>
    <message>
        <source>your</source>
        <comment>UR</comment>
        <translation>az Ön</translation>
    </message>
    <message>
        <source>very</source>
        <comment>VY</comment>
        <translation>nagyon</translation>
    </message>
    <message>
        <source>weather</source>
        <comment>WX</comment>
        <translation>időjárás</translation>
    </message>
    <message>
        <source>ex-young lady, wife</source>
        <comment>XYL</comment>
        <translation>feleség</translation>
    </message>
    <message>
        <source>young lady</source>
        <comment>YL</comment>
        <translation>fiatal hölgy</translation>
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
        <translation>beaucoup (sok)</translation>
    </message>
    <message>
        <source>bonjour (good morning)</source>
        <comment>BJR</comment>
        <translation>bonjour (jó napot)</translation>
    </message>
    <message>
        <source>bonsoir (good evening)</source>
        <comment>BSR</comment>
        <translation>bonsoir (jó estét)</translation>
    </message>
    <message>
        <source>département (DDFM department)</source>
        <comment>DPT</comment>
        <translation>département (megye)</translation>
    </message>
    <message>
        <source>merci (thank you)</source>
        <comment>MCI</comment>
        <translation>merci (köszönöm)</translation>
    </message>
    <message>
        <source>pour (for)</source>
        <comment>PR</comment>
        <translation>pour (részére)</translation>
    </message>
    <message>
        <source>s&apos;il vous plait (please)</source>
        <comment>SVP</comment>
        <translation>s&apos;il vous plait (kérem)</translation>
    </message>
    <message>
        <source>ABBREVIATIONS</source>
        <translation>RÖVIDÍTÉSEK</translation>
    </message>
    <message>
        <source>=============</source>
        <comment>under ABBREVIATIONS</comment>
        <translation>===========</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angol</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>under English</comment>
        <translation>-----</translation>
    </message>
    <message>
        <source>French (English)</source>
        <translation>Francia (magyar)</translation>
    </message>
    <message>
        <source>-----------------</source>
        <comment>under French (English)</comment>
        <translation>----------------</translation>
    </message>
</context>
<context>
    <name>ShortcutPanel</name>
    <message>
        <source>SHORTCUT PROCESSING</source>
        <translation>RÖVIDÍTŐJELEK KEZELÉSE</translation>
    </message>
    <message>
        <source>Input a printable character</source>
        <translation>Írjon be egy nyomtatható karaktert</translation>
    </message>
    <message>
        <source>Input the associated text (max 36)</source>
        <translation>Írja be a hozzá tartozó szöveget (legfeljebb 36)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Művelet</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Létrehozás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Standard &amp; local characters cannot be shortcuts</source>
        <translation>Szabványos és saját karakterek nem lehetnek rövidítőjelek</translation>
    </message>
</context>
<context>
    <name>SoundCardPanel</name>
    <message>
        <source>CHOOSE THE SOUND CARD</source>
        <translation>A HANGKÁRTYA VÁLASZTÁSA</translation>
    </message>
    <message>
        <source>Let Windows choose the Sound card</source>
        <translation>A rendszer válassza a hangkártyát</translation>
    </message>
    <message>
        <source>I choose my Sound card</source>
        <translation>Én választom a hangkártyát</translation>
    </message>
    <message>
        <source>Record inputs</source>
        <translation>Felvételi bemenetek</translation>
    </message>
    <message>
        <source>Playback outputs</source>
        <translation>Lejátszási kimenetek</translation>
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
        <translation>Szóközök száma a karakterek között (egy szóköz = 3 pont)</translation>
    </message>
    <message>
        <source>Number of spaces between words (one space= 7 dots)</source>
        <translation>Szóközök száma a szavak között (egy szóköz = 7 pont)</translation>
    </message>
    <message>
        <source>Fine adjustment (0..6 dots)</source>
        <translation>Finomhangolás (0..6 pont)</translation>
    </message>
    <message>
        <source>Leading spaces before playing the character for synchronized keying</source>
        <translation>Szóközök a karakter előtt a szinkron billentyűzéshez</translation>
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
        <translation>Quadrillo, a Mahjong a Morse-kódhoz</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Új játék</translation>
    </message>
    <message>
        <source>Restart this game</source>
        <translation>A játék újrakezdése</translation>
    </message>
    <message>
        <source>Solve this game</source>
        <translation>A játék megoldása</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Tanács</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Háttérszín</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nullázás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>ZoomWindow</name>
    <message>
        <source>Zoom</source>
        <translation>Nagyító</translation>
    </message>
</context>
<context>
    <name>kalventor::app::WordSeriesWiring</name>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Szövegfájl (*.txt)</translation>
    </message>
</context>
<context>
    <name>kalventor::audio::DriftPictureWindow</name>
    <message>
        <source>dF Hz / character</source>
        <translation>dF Hz / karakter</translation>
    </message>
</context>
<context>
    <name>kalventor::audio::FadingWindow</name>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Gyors</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lassú</translation>
    </message>
</context>
<context>
    <name>kalventor::audio::PitchWindow</name>
    <message>
        <source>Harmonic Tone</source>
        <translation>Harmonikus hang</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teszt</translation>
    </message>
</context>
<context>
    <name>kalventor::monitor::KeyerLinesBox</name>
    <message>
        <source>KEYER COM</source>
        <translation>BILLENTYŰ COM</translation>
    </message>
    <message>
        <source>DOT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>DASH / Straight key</source>
        <translation>VONÁS / Kézi billentyű</translation>
    </message>
    <message>
        <source>POWER (on button)</source>
        <translation>TÁP (on gomb)</translation>
    </message>
    <message>
        <source>DTR/RTS supply</source>
        <translation>DTR/RTS tápellátás</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::HelpViewer</name>
    <message>
        <source>The help file %1 is missing. It was looked for in: %2. Reinstall Kalventor to get it back.</source>
        <translation>A(z) %1 súgófájl hiányzik. Itt kerestük: %2. Telepítse újra a Kalventort a visszaállításához.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read.</source>
        <translation>A(z) %1 súgófájl nem olvasható.</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::HelpWindow</name>
    <message>
        <source>Kalventor help</source>
        <translation>Kalventor súgó</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Előre</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Tartalom</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::InfoWindow</name>
    <message>
        <source>Internet failure !</source>
        <translation>Internet hiba !</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::MainWindow</name>
    <message>
        <source>%1 - THE  MORSE  CODE  TEACHER  &amp;  TRAINER</source>
        <comment>the window caption; %1 is the program&apos;s name and release</comment>
        <translation>%1 - MORZE-KÓD TANITÓ ÉS EDZÖ</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::SchematicsWindow</name>
    <message>
        <source>Schematics</source>
        <translation>Kapcsolási rajzok</translation>
    </message>
</context>
<context>
    <name>kalventor::shell::VolumeControl</name>
    <message>
        <source>No volume control was found. Install pavucontrol (PulseAudio Volume Control) to set the volume from here.</source>
        <translation>Nem található hangerő-szabályzó. Telepítse a pavucontrol (PulseAudio Volume Control) programot, hogy innen állíthassa a hangerőt.</translation>
    </message>
    <message>
        <source>The volume control %1 could not be started.</source>
        <translation>A(z) %1 hangerő-szabályzó nem indítható.</translation>
    </message>
</context>
<context>
    <name>kalventor::sources::BeaconWindow</name>
    <message>
        <source>1000 characters max</source>
        <translation>Legfeljebb 1000 karakter</translation>
    </message>
    <message>
        <source>Pathname or filename error</source>
        <translation>Hibás elérési út vagy fájlnév</translation>
    </message>
</context>
<context>
    <name>kalventor::training::LessonChoicePanel</name>
    <message>
        <source>The current set of lessons is: KOCH</source>
        <translation>A jelenlegi leckekészlet: KOCH</translation>
    </message>
    <message>
        <source>The current set of lessons is: LOCAL</source>
        <translation>A jelenlegi leckekészlet: LOCAL</translation>
    </message>
</context>
<context>
    <name>kalventor::training::tiles::TileGameWindow</name>
    <message>
        <source>Number of games played = %1</source>
        <translation>Lejátszott játékok száma = %1</translation>
    </message>
    <message>
        <source>Number of games won = %1</source>
        <translation>Megnyert játékok száma = %1</translation>
    </message>
    <message>
        <source>Success rate = %1%</source>
        <translation>Sikerességi arány = %1%</translation>
    </message>
    <message>
        <source>Bravo!</source>
        <translation>Bravó!</translation>
    </message>
    <message>
        <source>No more tiles to clear!</source>
        <translation>Nincs több levehető lapka!</translation>
    </message>
</context>
<context>
    <name>kalventor::transmit::PortPanel</name>
    <message>
        <source>PORTS</source>
        <translation>PORTOK</translation>
    </message>
    <message>
        <source>TX &amp;Delay</source>
        <translation>TX &amp;késleltetés</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NINCS</translation>
    </message>
    <message>
        <source>Enter a 4-digit hex value</source>
        <translation>Adjon meg egy 4 jegyű hexadecimális értéket</translation>
    </message>
    <message>
        <source>Neg. logic</source>
        <translation>Neg. logika</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Egyéb...</translation>
    </message>
</context>
</TS>
