<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Check</name>
    <message>
        <source>%1 position</source>
        <translation>%1 Stellung</translation>
    </message>
    <message>
        <source>%1 positions</source>
        <translation>%1 Stellungen</translation>
    </message>
    <message>
        <source>%1 explored</source>
        <translation>%1 untersucht</translation>
    </message>
    <message>
        <source>The level is already won at its start: it holds no copy of Windows to destroy.</source>
        <translation>Das Level ist schon beim Start gewonnen: Es enthält keine Windows-Kopie, die zu vernichten wäre.</translation>
    </message>
    <message>
        <source>Solvable: the shortest solution takes %1 (%2).</source>
        <translation>Lösbar: Die kürzeste Lösung braucht %1 (%2).</translation>
    </message>
    <message>
        <source>%1 move</source>
        <translation>%1 Zug</translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation>%1 Züge</translation>
    </message>
    <message>
        <source>No solution: every reachable position was explored (%1).</source>
        <translation>Keine Lösung: Jede erreichbare Stellung wurde untersucht (%1).</translation>
    </message>
    <message>
        <source>Not decided within %1 seconds (%2).</source>
        <translation>Nicht entschieden innerhalb von %1 Sekunden (%2).</translation>
    </message>
    <message>
        <source>Not decided within %1 (%2).</source>
        <translation>Nicht entschieden innerhalb von %1 (%2).</translation>
    </message>
    <message>
        <source>Check stopped (%1).</source>
        <translation>Prüfung abgebrochen (%1).</translation>
    </message>
    <message>
        <source>No solution: the level is lost from its start, with copies of Windows but no boxed computer or no rival O/S diskette to destroy them.</source>
        <translation>Keine Lösung: Das Level ist von Anfang an verloren – es gibt Windows-Kopien, aber keinen verpackten Computer oder keine Konkurrenz-Diskette, um sie zu vernichten.</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Maximum of 25 Q&amp;A allowed. All others will be ignored</source>
        <translation>Höchstens 25 Fragen und Antworten sind erlaubt. Alle weiteren werden ignoriert</translation>
    </message>
    <message>
        <source>Kelvory Editor</source>
        <translation>Kelvory-Editor</translation>
    </message>
    <message>
        <source> Current Selection:  %1</source>
        <translation> Aktuelle Auswahl:  %1</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the playing field?</source>
        <translation>Soll das Spielfeld wirklich geleert werden?</translation>
    </message>
    <message>
        <source>Are you sure you want to load a new level<byte value="xd"/>without saving changes to the current level?</source>
        <translation>Soll wirklich ein neues Level geladen werden,<byte value="xd"/>ohne die Änderungen am aktuellen Level zu speichern?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving changes?</source>
        <translation>Wirklich beenden, ohne die Änderungen zu speichern?</translation>
    </message>
    <message>
        <source>Save the solution found by the last check as this level&apos;s recording?</source>
        <translation>Die bei der letzten Prüfung gefundene Lösung als Aufzeichnung dieses Levels speichern?</translation>
    </message>
    <message>
        <source>You must have 1 (and only 1) computer technician on the board.</source>
        <translation>Auf dem Spielfeld muss genau 1 Computertechniker stehen.</translation>
    </message>
    <message>
        <source>Test-play: %1  (Q returns to the editor)</source>
        <translation>Probespiel: %1  (Q kehrt zum Editor zurück)</translation>
    </message>
    <message>
        <source>a level without title</source>
        <translation>ein Level ohne Titel</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: it is not a regular file.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: Sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: it is larger than 1 MiB, too large for a level file.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: Sie ist größer als 1 MiB, zu groß für eine Level-Datei.</translation>
    </message>
    <message>
        <source>The file %1 is not readable by this version of the game level loader.</source>
        <translation>Die Datei %1 kann von dieser Version des Level-Laders nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: %2.</source>
        <translation>Die Datei %1 ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you wish to overwrite it?</source>
        <translation>%1 existiert bereits. Soll die Datei überschrieben werden?</translation>
    </message>
    <message>
        <source>The file %1 was saved, but its folder could not be flushed to the disk: a power cut may still lose it.</source>
        <translation>Die Datei %1 wurde gespeichert, aber ihr Ordner konnte nicht auf die Platte geschrieben werden: Bei einem Stromausfall kann sie noch verloren gehen.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Level #%1 by %2:  %3</source>
        <translation>Level Nr. %1 von %2:  %3</translation>
    </message>
</context>
<context>
    <name>Gates</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Password Required</source>
        <translation>Passwort erforderlich</translation>
    </message>
</context>
<context>
    <name>Hotline</name>
    <message>
        <source>Technical Support Hotline for %1 Levels.</source>
        <translation>Technische Support-Hotline für Level der Stufe %1.</translation>
    </message>
    <message>
        <source>Technical Support Hotline</source>
        <translation>Technische Support-Hotline</translation>
    </message>
    <message>
        <source>The line is busy. Try again later.</source>
        <translation>Die Leitung ist besetzt. Bitte später noch einmal versuchen.</translation>
    </message>
    <message>
        <source>Thank-you for calling, our hours of operation are Monday to Friday, 9:00am to 5:00pm. Please call back during those hours or leave a message below.</source>
        <translation>Vielen Dank für Ihren Anruf. Wir sind von Montag bis Freitag, 9:00 bis 17:00 Uhr, für Sie da. Bitte rufen Sie zu diesen Zeiten wieder an oder hinterlassen Sie unten eine Nachricht.</translation>
    </message>
    <message>
        <source>Thank-you for calling, all our operators are currently busy. <byte value="xd"/>Your call is valuable to us. Please wait!</source>
        <translation>Vielen Dank für Ihren Anruf, zurzeit sind alle Mitarbeiter im Gespräch. <byte value="xd"/>Ihr Anruf ist uns wichtig. Bitte warten Sie!</translation>
    </message>
    <message>
        <source>Welcome to the technical support hotline!<byte value="xd"/>We are very sorry, but support for the current level does not exist.</source>
        <translation>Willkommen bei der technischen Support-Hotline!<byte value="xd"/>Es tut uns sehr leid, aber für das aktuelle Level gibt es keinen Support.</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <source>Windows, when touches a boxed computer, both the computer and windows will freeze!</source>
        <translation>Berührt Windows einen verpackten Computer, frieren Computer und Windows beide ein!</translation>
    </message>
    <message>
        <source>Open Space</source>
        <translation>Freier Raum</translation>
    </message>
    <message>
        <source>Floor or Wall</source>
        <translation>Boden oder Wand</translation>
    </message>
    <message>
        <source>Elevator-shaft up for you or for the diskettes.</source>
        <translation>Aufzugsschacht nach oben, für dich oder für die Disketten.</translation>
    </message>
    <message>
        <source>Boxed computer waiting for installation of an operating system.</source>
        <translation>Verpackter Computer, der auf die Installation eines Betriebssystems wartet.</translation>
    </message>
    <message>
        <source>3.5&quot; diskette containing rival Operating System. Will install by touching frozen or boxed computer.</source>
        <translation>3,5&quot;-Diskette mit dem Konkurrenz-Betriebssystem. Installiert sich, wenn sie einen eingefrorenen oder verpackten Computer berührt.</translation>
    </message>
    <message>
        <source>5.25&quot; diskette; not good for much except stepping on and pushing up elevator shafts.</source>
        <translation>5,25&quot;-Diskette; zu nicht viel gut, außer zum Draufsteigen und zum Hochschieben in Aufzugsschächten.</translation>
    </message>
    <message>
        <source>Virus or worm - if touches the rival operating system diskette, the diskette will be rendered useless.</source>
        <translation>Virus oder Wurm - berührt er die Diskette mit dem Konkurrenz-Betriebssystem, wird sie unbrauchbar.</translation>
    </message>
    <message>
        <source>Computer with rival operating system installed.</source>
        <translation>Computer mit installiertem Konkurrenz-Betriebssystem.</translation>
    </message>
    <message>
        <source>Mouse; will try to run away if picked up.</source>
        <translation>Maus; versucht wegzulaufen, wenn man sie aufheben will.</translation>
    </message>
    <message>
        <source>False Floor; breaks first time it is crossed.</source>
        <translation>Morscher Boden; bricht, sobald man ihn das erste Mal überquert.</translation>
    </message>
    <message>
        <source>Ivo the computer technician; he looks a bit different in the game.</source>
        <translation>Ivo, der Computertechniker; im Spiel sieht er etwas anders aus.</translation>
    </message>
    <message>
        <source>Obstructed passageway - need to supply password to get past.</source>
        <translation>Versperrter Durchgang - nur mit Passwort kommt man vorbei.</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Schrägstrich</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
</context>
<context>
    <name>KeysPage</name>
    <message>
        <source>Walk left</source>
        <translation>Nach links gehen</translation>
    </message>
    <message>
        <source>Walk right</source>
        <translation>Nach rechts gehen</translation>
    </message>
    <message>
        <source>Climb or ride up</source>
        <translation>Klettern oder hochfahren</translation>
    </message>
    <message>
        <source>Down through a gate</source>
        <translation>Durch eine Tür nach unten</translation>
    </message>
    <message>
        <source>Pick up or drop</source>
        <translation>Aufheben oder ablegen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Nächstes Level</translation>
    </message>
    <message>
        <source>Previous level</source>
        <translation>Vorheriges Level</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Zeig mir</translation>
    </message>
    <message>
        <source>Larger board</source>
        <translation>Spielfeld größer</translation>
    </message>
    <message>
        <source>Smaller board</source>
        <translation>Spielfeld kleiner</translation>
    </message>
    <message>
        <source>Normal board size</source>
        <translation>Normale Spielfeldgröße</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Closing a test-play</source>
        <translation>Beenden eines Testspiels</translation>
    </message>
    <message>
        <source>Rebooting a lost level</source>
        <translation>Neustart eines verlorenen Levels</translation>
    </message>
</context>
<context>
    <name>PackExchange</name>
    <message>
        <source>Import Level Pack</source>
        <translation>Level-Paket importieren</translation>
    </message>
    <message>
        <source>Kelvory level packs (*.kelvory)</source>
        <translation>Kelvory-Level-Pakete (*.kelvory)</translation>
    </message>
    <message>
        <source>%1 cannot be imported: it %2.</source>
        <translation>%1 kann nicht importiert werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Import the level folder &quot;%1&quot; with %n level(s) from %2?</source>
        <translation>
            <numerusform>Den Level-Ordner „%1“ mit %n Level aus %2 importieren?</numerusform>
            <numerusform>Den Level-Ordner „%1“ mit %n Levels aus %2 importieren?</numerusform>
        </translation>
    </message>
    <message>
        <source>Written by %1.</source>
        <translation>Geschrieben von %1.</translation>
    </message>
    <message>
        <source>%1 was not imported: %2.</source>
        <translation>%1 wurde nicht importiert: %2.</translation>
    </message>
    <message>
        <source>Export Level Folder</source>
        <translation>Level-Ordner exportieren</translation>
    </message>
    <message>
        <source>The level folder was not exported: %1.</source>
        <translation>Der Level-Ordner wurde nicht exportiert: %1.</translation>
    </message>
</context>
<context>
    <name>Progression</name>
    <message>
        <source>You have completed all the levels. If you enjoyed the game,<byte value="xd"/>please write a new level using the level editor and e-mail it<byte value="xd"/>to us for inclusion in the next version of Kelvory.<byte value="xd"/>See the online help for details.</source>
        <translation>Du hast alle Level geschafft. Wenn dir das Spiel gefallen hat,<byte value="xd"/>baue doch mit dem Level-Editor ein neues Level und schicke es uns,<byte value="xd"/>damit es in die nächste Version von Kelvory aufgenommen wird.<byte value="xd"/>Einzelheiten stehen in der Hilfe.</translation>
    </message>
    <message>
        <source>There are no previous levels</source>
        <translation>Es gibt keine vorherigen Level</translation>
    </message>
    <message>
        <source>Welcome to Kelvory, a game of logic and strategy!<byte value="xd"/>This first level will help you learn how to play the game.<byte value="xd"/><byte value="xd"/>You are Ivo, the computer technician in the top-left corner.<byte value="xd"/>Just use the left and right arrow keys to start moving!<byte value="xd"/>You will receive lots of messages along the way to help you.</source>
        <translation>Willkommen bei Kelvory, einem Spiel der Logik und Strategie!<byte value="xd"/>In diesem ersten Level lernst du, wie das Spiel geht.<byte value="xd"/><byte value="xd"/>Du bist Ivo, der Computertechniker oben links.<byte value="xd"/>Benutze einfach die Pfeiltasten Links und Rechts, um loszulaufen!<byte value="xd"/>Unterwegs bekommst du viele Nachrichten, die dir helfen.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>Recording of keystrokes will restart your level. Do you wish to continue?</source>
        <translation>Das Aufzeichnen der Tastendrücke startet dein Level neu. Fortfahren?</translation>
    </message>
    <message>
        <source>Playback file not found for this level.</source>
        <translation>Für dieses Level gibt es keine Aufzeichnung zum Abspielen.</translation>
    </message>
    <message>
        <source>Playback of keystrokes will restart your level. Do you wish to continue?</source>
        <translation>Das Abspielen der Tastendrücke startet dein Level neu. Fortfahren?</translation>
    </message>
    <message>
        <source>Title stored in playback file does not match title of current level. Do you want to continue?</source>
        <translation>Der Titel in der Aufzeichnung passt nicht zum Titel des aktuellen Levels. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>You are now in playback mode. Just keep hitting<byte value="xd"/>the space bar to play the next recorded keystroke.<byte value="xd"/>Hit any other key to exit playback mode.</source>
        <translation>Du bist jetzt im Abspielmodus. Drücke immer wieder<byte value="xd"/>die Leertaste, um den nächsten aufgezeichneten Tastendruck abzuspielen.<byte value="xd"/>Jede andere Taste beendet den Abspielmodus.</translation>
    </message>
    <message>
        <source>Do you want to exit playback mode?</source>
        <translation>Soll der Abspielmodus beendet werden?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Key not recognized.</source>
        <translation>Name nicht erkannt.</translation>
    </message>
</context>
<context>
    <name>Skill</name>
    <message>
        <source>Beginner    </source>
        <translation>Anfänger    </translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Geübte      </translation>
    </message>
    <message>
        <source>Advanced    </source>
        <translation>Erfahrene   </translation>
    </message>
    <message>
        <source>Expert      </source>
        <translation>Experten    </translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Game folder is: %1</source>
        <translation>Spielordner: %1</translation>
    </message>
    <message>
        <source>Enter name of the subfolder containing game levels:</source>
        <translation>Namen des Unterordners mit den Spiel-Leveln eingeben:</translation>
    </message>
    <message>
        <source>e.g.  RivuRavu01</source>
        <translation>z. B.  RivuRavu01</translation>
    </message>
    <message>
        <source>Specified Folder does not exist.</source>
        <translation>Den angegebenen Ordner gibt es nicht.</translation>
    </message>
</context>
<context>
    <name>kelvory::ClickToWalk</name>
    <message>
        <source>Ivo is not on the board.</source>
        <translation>Ivo ist nicht auf dem Spielfeld.</translation>
    </message>
    <message>
        <source>Ivo cannot stand there.</source>
        <translation>Dort kann Ivo nicht stehen.</translation>
    </message>
    <message>
        <source>Ivo cannot get there by walking, climbing, falling or riding.</source>
        <translation>Dorthin kommt Ivo weder gehend noch kletternd, fallend oder mit dem Aufzug.</translation>
    </message>
    <message>
        <source>The way there would break a false floor.</source>
        <translation>Der Weg dorthin würde einen morschen Boden durchbrechen.</translation>
    </message>
    <message>
        <source>The mouse would run away.</source>
        <translation>Die Maus würde weglaufen.</translation>
    </message>
    <message>
        <source>The way there goes through a password gate.</source>
        <translation>Der Weg dorthin führt durch eine Passworttür.</translation>
    </message>
    <message>
        <source>The way there would set something moving.</source>
        <translation>Auf dem Weg dorthin würde etwas in Bewegung geraten.</translation>
    </message>
</context>
<context>
    <name>kelvory::KeyCaptureButton</name>
    <message>
        <source>Press a key...</source>
        <translation>Taste drücken …</translation>
    </message>
</context>
<context>
    <name>kelvory::KeysPage</name>
    <message>
        <source>Restore defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Click a key, then press the key you want for it. Ctrl+Z and Ctrl+Y undo and redo whatever keys you choose.</source>
        <translation>Klicke auf eine Taste und drücke dann die Taste, die du dafür möchtest. Strg+Z und Strg+Y nehmen zurück und wiederholen, egal welche Tasten du wählst.</translation>
    </message>
    <message>
        <source>That key cannot be chosen: take a letter, a digit, an arrow, a function key or another key with a name.</source>
        <translation>Diese Taste kann nicht gewählt werden: Nimm einen Buchstaben, eine Ziffer, eine Pfeiltaste, eine Funktionstaste oder eine andere Taste mit Namen.</translation>
    </message>
    <message>
        <source>%1 is already the key of %2. Give %2 another key first.</source>
        <translation>%1 ist schon die Taste für %2. Gib %2 zuerst eine andere Taste.</translation>
    </message>
    <message>
        <source>%1 is kept for %2.</source>
        <translation>%1 ist für %2 reserviert.</translation>
    </message>
    <message>
        <source>Pick up or drop takes a letter or digit key, without Ctrl, Alt or Shift.</source>
        <translation>Aufheben oder Ablegen braucht eine Buchstaben- oder Zifferntaste, ohne Strg, Alt oder Umschalt.</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a command&apos;s caption before its key</comment>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>kelvory::ReplayBar</name>
    <message>
        <source>To the start (Home)</source>
        <translation>Zum Anfang (Pos1)</translation>
    </message>
    <message>
        <source>One key back (Left)</source>
        <translation>Eine Taste zurück (Links)</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Abspielen oder anhalten (Leertaste)</translation>
    </message>
    <message>
        <source>One key on (Right)</source>
        <translation>Eine Taste weiter (Rechts)</translation>
    </message>
    <message>
        <source>To the end (End)</source>
        <translation>Zum Ende (Ende)</translation>
    </message>
    <message>
        <source>Speed (+ and -)</source>
        <translation>Geschwindigkeit (+ und -)</translation>
    </message>
    <message>
        <source>Keys played: drag to jump</source>
        <translation>Gespielte Tasten: ziehen zum Springen</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Play on yourself from here (T or Escape); the keys played so far count as help</source>
        <translation>Von hier an selbst weiterspielen (T oder Escape); die bisher gespielten Tasten zählen als Hilfe</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>kelvory::frmCheckSolvable</name>
    <message>
        <source>Kelvory Editor - Check solvable</source>
        <translation>Kelvory-Editor - Lösbarkeit prüfen</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>&amp;Play solution</source>
        <translation>Lösung &amp;spielen</translation>
    </message>
    <message>
        <source>Test-play the level with its solution: the space bar plays it key by key</source>
        <translation>Das Level mit seiner Lösung probespielen: Die Leertaste spielt sie Taste für Taste ab</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Searching... %L1 positions explored. Cancel stops the check.</source>
        <translation>Suche läuft... %L1 Stellungen untersucht. Abbrechen beendet die Prüfung.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>kelvory::frmEditor</name>
    <message>
        <source>Shift playing field upwards</source>
        <translation>Spielfeld nach oben verschieben</translation>
    </message>
    <message>
        <source>Shift playing field left</source>
        <translation>Spielfeld nach links verschieben</translation>
    </message>
    <message>
        <source>Shift playing field right</source>
        <translation>Spielfeld nach rechts verschieben</translation>
    </message>
    <message>
        <source>Shift playing field downwards</source>
        <translation>Spielfeld nach unten verschieben</translation>
    </message>
    <message>
        <source>Toggle grid on and off</source>
        <translation>Gitter ein- und ausschalten</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Level Information</source>
        <translation>Level-Informationen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the Level</source>
        <translation>Das Level speichern</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>Load an existing Level</source>
        <translation>Ein vorhandenes Level laden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help for using the editor</source>
        <translation>Hilfe zum Editor</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>Test-play the level as it is drawn (T)</source>
        <translation>Das Level so probespielen, wie es gezeichnet ist (T)</translation>
    </message>
    <message>
        <source>Chec&amp;k</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Check whether the level can be solved (K)</source>
        <translation>Prüfen, ob sich das Level lösen lässt (K)</translation>
    </message>
    <message>
        <source>Paste Level</source>
        <translation>Level einfügen</translation>
    </message>
    <message>
        <source>The clipboard does not hold a level&apos;s text (as kelvory-cli dump writes it): %1.</source>
        <translation>Die Zwischenablage enthält keinen Level-Text (wie ihn kelvory-cli dump schreibt): %1.</translation>
    </message>
    <message>
        <source>Level saved</source>
        <translation>Level gespeichert</translation>
    </message>
</context>
<context>
    <name>kelvory::frmGame</name>
    <message>
        <source>Fatal Gaming Error due to loss of all computers and/or operating system disks needed to destroy Windows.  Therefore Windows has won the game and shows you the big blue screen of computing-freezing defeat!  You may attempt one of the following actions...</source>
        <translation>Schwerer Spielfehler: Alle Computer und/oder Betriebssystem-Disketten, die zum Vernichten von Windows nötig sind, sind verloren.  Damit hat Windows das Spiel gewonnen und zeigt dir den großen blauen Bildschirm der rechnerlähmenden Niederlage!  Du kannst eine der folgenden Aktionen versuchen...</translation>
    </message>
    <message>
        <source>   *  press any key in a futile attempt to continue the game</source>
        <translation>   *  eine beliebige Taste drücken, im vergeblichen Versuch, das Spiel fortzusetzen</translation>
    </message>
    <message>
        <source>   *  press ctrl-shift-r to reboot the level</source>
        <translation>   *  Strg-Umschalt-R drücken, um das Level neu zu booten</translation>
    </message>
    <message>
        <source>Kelvory</source>
        <translation>Kelvory</translation>
    </message>
    <message>
        <source>Number of Frozen and Boxed Computers</source>
        <translation>Anzahl der eingefrorenen und verpackten Computer</translation>
    </message>
    <message>
        <source>Number of Windows on the board</source>
        <translation>Anzahl der Windows-Kopien auf dem Spielfeld</translation>
    </message>
    <message>
        <source>Number of rival O/S diskettes</source>
        <translation>Anzahl der Disketten mit dem Konkurrenzsystem</translation>
    </message>
    <message>
        <source>Moves:</source>
        <translation>Züge:</translation>
    </message>
    <message>
        <source>Show me or a playback played moves for you in this attempt; R starts afresh</source>
        <translation>„Zeig mir“ oder eine Aufzeichnung hat in diesem Versuch Züge für dich gespielt; R fängt neu an</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>AUFN</translation>
    </message>
    <message>
        <source>Recording Keystrokes</source>
        <translation>Tastendrücke werden aufgezeichnet</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>WIEDERG</translation>
    </message>
    <message>
        <source>Playback of Keystrokes</source>
        <translation>Wiedergabe der Tastendrücke</translation>
    </message>
    <message>
        <source>No luck? Press H: Show me helps at any hour.</source>
        <translation>Kein Glück? Drücke H: „Zeig mir“ hilft rund um die Uhr.</translation>
    </message>
    <message>
        <source>No way to win from here any more. Press U to undo or R to restart.</source>
        <translation>Von hier aus ist das Level nicht mehr zu gewinnen. Drücke U zum Zurücknehmen oder R für einen Neustart.</translation>
    </message>
    <message>
        <source>Show me stopped.</source>
        <translation>„Zeig mir“ angehalten.</translation>
    </message>
    <message>
        <source>Show me: thinking... (any key stops)</source>
        <translation>Zeig mir: denke nach... (jede Taste hält an)</translation>
    </message>
    <message>
        <source>Show me: and that wins the level!</source>
        <translation>Zeig mir: und damit ist das Level gewonnen!</translation>
    </message>
    <message>
        <source>Show me: 1 more move to win from here.</source>
        <translation>Zeig mir: noch 1 Zug bis zum Sieg.</translation>
    </message>
    <message>
        <source>Show me: %1 more moves to win from here.</source>
        <translation>Zeig mir: noch %1 Züge bis zum Sieg.</translation>
    </message>
    <message>
        <source>Show me: there is no way to win from here. Press U to undo or R to restart.</source>
        <translation>Zeig mir: Von hier aus gibt es keinen Weg zum Sieg. Drücke U zum Zurücknehmen oder R für einen Neustart.</translation>
    </message>
    <message>
        <source>Show me: the level is already won.</source>
        <translation>Zeig mir: Das Level ist schon gewonnen.</translation>
    </message>
    <message>
        <source>Show me: unable to determine whether this can still be won; the search ran out of room.</source>
        <translation>Zeig mir: Ob das noch zu gewinnen ist, lässt sich nicht feststellen; der Suche ging der Platz aus.</translation>
    </message>
    <message>
        <source>no pick-up, drop or ride is left</source>
        <translation>kein Aufheben, Ablegen oder Hochfahren mehr</translation>
    </message>
    <message>
        <source>next, pick up the marked item</source>
        <translation>als Nächstes das markierte Objekt aufheben</translation>
    </message>
    <message>
        <source>next, drop at the marked cell</source>
        <translation>als Nächstes auf dem markierten Feld ablegen</translation>
    </message>
    <message>
        <source>next, ride up the marked shaft</source>
        <translation>als Nächstes den markierten Schacht hochfahren</translation>
    </message>
    <message>
        <source>Show me: %1; 1 more move to win from here. H again plays a move.</source>
        <translation>Zeig mir: %1; noch 1 Zug bis zum Sieg. H noch einmal spielt einen Zug.</translation>
    </message>
    <message>
        <source>Show me: %1; %2 more moves to win from here. H again plays a move.</source>
        <translation>Zeig mir: %1; noch %2 Züge bis zum Sieg. H noch einmal spielt einen Zug.</translation>
    </message>
    <message>
        <source>Show me: thinking... %L1 positions (any key stops)</source>
        <translation>Zeig mir: denke nach... %L1 Stellungen (jede Taste hält an)</translation>
    </message>
    <message>
        <source>Best: not completed yet</source>
        <translation>Bestwert: noch nicht geschafft</translation>
    </message>
    <message>
        <source>Best: 1 move</source>
        <translation>Bestwert: 1 Zug</translation>
    </message>
    <message>
        <source>Best: %1 moves</source>
        <translation>Bestwert: %1 Züge</translation>
    </message>
    <message>
        <source>The fewest moves in which you have completed this level</source>
        <translation>Die wenigsten Züge, in denen du dieses Level geschafft hast</translation>
    </message>
    <message>
        <source>You have not completed this level yet</source>
        <translation>Du hast dieses Level noch nicht geschafft</translation>
    </message>
    <message>
        <source> · par&#xa0;%1</source>
        <translation> · Par&#xa0;%1</translation>
    </message>
    <message>
        <source>; par: its shortest solution takes 1 move</source>
        <translation>; Par: Die kürzeste Lösung braucht 1 Zug</translation>
    </message>
    <message>
        <source>; par: its shortest solution takes %1 moves</source>
        <translation>; Par: Die kürzeste Lösung braucht %1 Züge</translation>
    </message>
    <message>
        <source>Won with help in 1 move: not kept as your best.</source>
        <translation>Mit Hilfe in 1 Zug gewonnen: zählt nicht als dein Bestwert.</translation>
    </message>
    <message>
        <source>Won with help in %1 moves: not kept as your best.</source>
        <translation>Mit Hilfe in %1 Zügen gewonnen: zählt nicht als dein Bestwert.</translation>
    </message>
    <message>
        <source>With help: a win now is not kept as your best.</source>
        <translation>Mit Hilfe: Ein Sieg zählt jetzt nicht als dein Bestwert.</translation>
    </message>
    <message>
        <source>Pickup/Drop</source>
        <translation>Aufheben</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Game saved</source>
        <translation>Spiel gespeichert</translation>
    </message>
    <message>
        <source>Game not saved</source>
        <translation>Spiel nicht gespeichert</translation>
    </message>
    <message>
        <source>No saved game to restore</source>
        <translation>Kein gespeichertes Spiel vorhanden</translation>
    </message>
    <message>
        <source>Game restored</source>
        <translation>Spiel wiederhergestellt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Zurückholen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Zeig mir</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Best result not recorded</source>
        <translation>Bestwert nicht gespeichert</translation>
    </message>
    <message>
        <source>Show me: the whole solution, 1 move. Space pauses, the arrows step, T takes over.</source>
        <translation>Zeig mir: die ganze Lösung, 1 Zug. Leertaste hält an, die Pfeile gehen schrittweise, T übernimmt.</translation>
    </message>
    <message>
        <source>Show me: the whole solution, %1 moves. Space pauses, the arrows step, T takes over.</source>
        <translation>Zeig mir: die ganze Lösung, %1 Züge. Leertaste hält an, die Pfeile gehen schrittweise, T übernimmt.</translation>
    </message>
    <message>
        <source>Watching the recording will restart your level. Do you wish to continue?</source>
        <translation>Zum Ansehen der Aufzeichnung wird dein Level neu gestartet. Möchtest du fortfahren?</translation>
    </message>
    <message>
        <source>Watching the level&apos;s recording. Space pauses, the arrows step, T takes over.</source>
        <translation>Die Aufzeichnung des Levels läuft. Leertaste hält an, die Pfeile gehen schrittweise, T übernimmt.</translation>
    </message>
    <message>
        <source>This game has no history to replay: it was saved without one.</source>
        <translation>Dieses Spiel hat keinen Verlauf zum Abspielen: Es wurde ohne einen gespeichert.</translation>
    </message>
    <message>
        <source>No move has been played since the level&apos;s start.</source>
        <translation>Seit dem Anfang des Levels wurde noch kein Zug gespielt.</translation>
    </message>
    <message>
        <source>Watching this game&apos;s history from the level&apos;s start. Space pauses, the arrows step, T takes over.</source>
        <translation>Der Verlauf dieses Spiels läuft vom Anfang des Levels an. Leertaste hält an, die Pfeile gehen schrittweise, T übernimmt.</translation>
    </message>
</context>
<context>
    <name>kelvory::frmHelp</name>
    <message>
        <source>Kelvory Help</source>
        <translation>Kelvory-Hilfe</translation>
    </message>
    <message>
        <source>Rules of the Game:
------------------

The object of the game is to destroy every copy of Windows on the playing field. A level is won as soon as no copy of Windows is left. It is lost when copies of Windows remain but there is no boxed computer (frozen or not) or no rival 3.5&quot; diskette left to deal with them.

A copy of Windows that touches a boxed computer on one of its four sides (never diagonally) installs itself on it: both freeze, turn navy blue and can no longer be moved or picked up. A 3.5&quot; diskette with the rival operating system that then touches the frozen computer installs the rival system: every copy of Windows and every diskette touching that computer is destroyed, and the computer turns red and &apos;defrosts&apos;, so that it can be moved again and falls when nothing holds it. A rival diskette that touches a boxed computer before Windows does installs the rival system all the same, and that computer can no longer take Windows.

Everything loose falls until something holds it, Ivo included; frozen computers and copies of Windows stay where they froze. Ivo walks left and right with the arrow keys (a press the other way first turns him around), steps up onto a ledge one cell high or rides an elevator shaft with the up-arrow, and opens a password gate beneath him with the down-arrow. X picks up the item beside him and carries it on his head; X again puts it down beside him. A weak floor breaks as soon as Ivo walks off it or an item is lifted off it.

Watch out for the catches. A pirate touched by a copy of Windows makes an illegal copy of it and becomes a copy of Windows itself. A mouse runs away when you try to pick it up, unless it is cornered. A worm (virus) that touches a rival 3.5&quot; diskette renders it useless: it becomes an old 5.25&quot; diskette, good for little more than standing on and pushing up elevator shafts.
</source>
        <translation>Spielregeln:
------------

Ziel des Spiels ist es, jede Windows-Kopie auf dem Spielfeld zu vernichten. Ein Level ist gewonnen, sobald keine Windows-Kopie mehr übrig ist. Es ist verloren, wenn noch Windows-Kopien da sind, aber kein verpackter Computer (eingefroren oder nicht) oder keine Konkurrenz-Diskette (3,5&quot;) mehr, um mit ihnen fertig zu werden.

Eine Windows-Kopie, die einen verpackten Computer an einer seiner vier Seiten berührt (nie diagonal), installiert sich darauf: Beide frieren ein, werden marineblau und lassen sich weder bewegen noch aufheben. Eine 3,5&quot;-Diskette mit dem Konkurrenz-Betriebssystem, die dann den eingefrorenen Computer berührt, installiert das Konkurrenzsystem: Jede Windows-Kopie und jede Diskette, die diesen Computer berührt, wird vernichtet, und der Computer wird rot und &apos;taut auf&apos;, sodass er sich wieder bewegen lässt und fällt, wenn ihn nichts hält. Berührt eine Konkurrenz-Diskette einen verpackten Computer, bevor Windows es tut, installiert sie das Konkurrenzsystem trotzdem, und dieser Computer kann kein Windows mehr aufnehmen.

Alles Lose fällt, bis etwas es hält, auch Ivo; eingefrorene Computer und Windows-Kopien bleiben, wo sie eingefroren sind. Ivo läuft mit den Pfeiltasten nach links und rechts (ein Druck in die andere Richtung dreht ihn zuerst um), steigt mit dem Pfeil nach oben auf eine Stufe von einem Feld Höhe oder fährt einen Aufzugsschacht hinauf und öffnet mit dem Pfeil nach unten eine Passworttür unter sich. X hebt das Objekt neben ihm auf, und er trägt es auf dem Kopf; noch einmal X legt es neben ihm ab. Ein morscher Boden bricht, sobald Ivo ihn verlässt oder ein Objekt von ihm aufgehoben wird.

Achte auf die Fallen. Ein Raubkopierer, den eine Windows-Kopie berührt, macht eine illegale Kopie davon und wird selbst zur Windows-Kopie. Eine Maus läuft weg, wenn du sie aufheben willst, außer sie sitzt in der Ecke. Ein Wurm (Virus), der eine Konkurrenz-Diskette (3,5&quot;) berührt, macht sie unbrauchbar: Sie wird zu einer alten 5,25&quot;-Diskette, die kaum zu mehr taugt, als darauf zu stehen und sie in Aufzugsschächten hochzuschieben.
</translation>
    </message>
    <message>
        <source>Licensing:
----------

Kelvory is free to share. You may copy it and give it to your friends, as long as you pass it on whole and unchanged, with its levels, pictures, sounds and these help pages, and charge nothing for it.

The levels you make with the level editor are your own, and we would love to see them. Pass the level files (&quot;Kvry&quot;, four digits and &quot;.lev&quot;, from your level folder) on to other players along with the game, and send them to the makers of Kelvory: the best new levels will be included in a future version of the game, with your name as their author.
</source>
        <translation>Lizenz:
-------

Kelvory darf frei weitergegeben werden. Du darfst es kopieren und deinen Freunden geben, solange du es vollständig und unverändert weitergibst, mit seinen Leveln, Bildern, Tönen und diesen Hilfeseiten, und nichts dafür verlangst.

Die Level, die du mit dem Level-Editor baust, gehören dir, und wir würden sie gern sehen. Gib die Level-Dateien (&quot;Kvry&quot;, vier Ziffern und &quot;.lev&quot;, aus deinem Level-Ordner) zusammen mit dem Spiel an andere Spieler weiter und schicke sie an die Macher von Kelvory: Die besten neuen Level kommen in eine künftige Version des Spiels, mit deinem Namen als Autor.
</translation>
    </message>
    <message>
        <source>Disclaimer:
-----------

Kelvory is provided &quot;as is&quot;, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. In no event shall the makers of Kelvory be liable for any claim, damages or other liability arising from the use of, or the inability to use, this game.

Kelvory is a game. The operating systems, computers, pirates and viruses in it are made up, and no real computer is harmed by playing it.
</source>
        <translation>Haftungsausschluss:
-------------------

Kelvory wird &quot;wie es ist&quot; bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art, einschließlich, aber nicht beschränkt auf die Gewährleistung der Marktgängigkeit, der Eignung für einen bestimmten Zweck und der Nichtverletzung von Rechten. In keinem Fall haften die Macher von Kelvory für Ansprüche, Schäden oder sonstige Verpflichtungen, die aus der Nutzung dieses Spiels oder der Unmöglichkeit seiner Nutzung entstehen.

Kelvory ist ein Spiel. Die Betriebssysteme, Computer, Raubkopierer und Viren darin sind erfunden, und beim Spielen kommt kein echter Computer zu Schaden.
</translation>
    </message>
    <message>
        <source>Hints:
------

Each level can come with a hint, and the technical support hotline gives it out. Click the telephone in the game window to call. Its colour tells the level&apos;s skill: green for Beginner, blue for Intermediate, orange for Advanced and red for Expert levels.

Like any support line, it is not always easy to get through. Most of the time the line is busy: try again later. The hotline is open Monday to Friday, 9:00am to 5:00pm by your computer&apos;s clock; outside those hours you may leave a message, but nobody will ever read it. Even during office hours all the operators may be busy: you can hold the line (Retry) as long as you like, but a busy operator never picks up, so hang up (Cancel) and call again.

With a little patience an operator answers and reads you the hint of the level you are playing. A level that came without a hint gets an apology instead.
</source>
        <translation>Tipps:
------

Zu jedem Level kann es einen Tipp geben, und die technische Support-Hotline verrät ihn. Klicke im Spielfenster auf das Telefon, um anzurufen. Seine Farbe zeigt die Schwierigkeit des Levels: grün für Anfänger, blau für Geübte, orange für Erfahrene und rot für Experten.

Wie bei jeder Support-Hotline kommt man nicht immer leicht durch. Meistens ist die Leitung besetzt: Versuche es später noch einmal. Die Hotline ist von Montag bis Freitag, 9:00 bis 17:00 Uhr nach der Uhr deines Computers erreichbar; außerhalb dieser Zeiten kannst du eine Nachricht hinterlassen, aber niemand wird sie je lesen. Auch während der Bürozeiten können alle Mitarbeiter besetzt sein: Du kannst so lange in der Leitung bleiben (Wiederholen), wie du willst, aber ein besetzter Mitarbeiter nimmt nie ab, also leg auf (Abbrechen) und ruf noch einmal an.

Mit etwas Geduld meldet sich ein Mitarbeiter und liest dir den Tipp zu dem Level vor, das du gerade spielst. Für ein Level ohne Tipp gibt es stattdessen eine Entschuldigung.
</translation>
    </message>
    <message>
        <source>Level Editor:
-------------

With the level editor you draw your own levels on the same 15 by 20 playing field the game uses. Start it with Level Editor in the start-up window.

Painting: click an item in the palette on the right to choose it (the status line under the field names your choice), then click a cell of the playing field to paint it. To fill a rectangle, click one corner, then hold Shift and click the opposite corner. The technician and password gates are painted one cell at a time, and there is only ever one technician: painting him somewhere else moves him. When you paint a password gate, you give its question and its answer (a password), or a message for the player to read.

The buttons:
   Arrows: shift the whole drawing one cell up, down, left or right; what is pushed over the edge is lost.
   Grid: show or hide the cell grid (the grid is not saved with the level).
   New: clear the playing field and start a new level.
   Info: the title, author, hint and skill level of the level.
   Save: save the level; it needs exactly one technician on the board.
   Load: load an existing level to change it.
   Help: this help window.
   Quit: leave the editor; you are asked first when there are unsaved changes.
   Test (T): play the level as it is drawn, without saving it; Q or Escape brings you back to the editor, with everything as you left it.
   Check (K): find out whether the level can be solved, and in how many moves at the least. The search runs in the background and Cancel stops it. A solution found can be played step by step with the space bar, and when you next save the same level it can be kept as the level&apos;s recording.

Ctrl+Z takes back your last change (a paint, a filled rectangle, a shift, New or a change of the level&apos;s texts), as many times as you like; Ctrl+Y or Ctrl+Shift+Z does it again. Loading or saving a level starts afresh. Closing the editor window with unsaved changes asks whether to save them.

Level files: each level is a file in the level folder, named &quot;Kvry&quot;, then the level number in four digits, then &quot;.lev&quot;: level 1 is Kvry0001.lev and level 12 is Kvry0012.lev. When you save, you choose the level&apos;s number and folder; saving over an existing level asks first. The game plays the levels of its folder in the order of their numbers, and L (load) in the game picks any level, from any level folder.
</source>
        <translation>Level-Editor:
-------------

Mit dem Level-Editor zeichnest du eigene Level auf demselben Spielfeld von 15 mal 20 Feldern, das auch das Spiel benutzt. Du startest ihn mit Level-Editor im Startfenster.

Malen: Klicke rechts in der Palette auf ein Objekt, um es zu wählen (die Statuszeile unter dem Feld nennt deine Wahl), und klicke dann auf ein Feld des Spielfelds, um es zu bemalen. Um ein Rechteck zu füllen, klicke auf eine Ecke, halte dann Umschalt gedrückt und klicke auf die gegenüberliegende Ecke. Der Techniker und Passworttüren werden Feld für Feld gemalt, und es gibt immer nur einen Techniker: Malst du ihn woanders hin, zieht er um. Wenn du eine Passworttür malst, gibst du ihre Frage und ihre Antwort (ein Passwort) an oder eine Nachricht, die der Spieler liest.

Die Schaltflächen:
   Pfeile: die ganze Zeichnung um ein Feld nach oben, unten, links oder rechts verschieben; was über den Rand geschoben wird, geht verloren.
   Gitter: das Gitter der Felder zeigen oder verbergen (das Gitter wird nicht mit dem Level gespeichert).
   Neu: das Spielfeld leeren und ein neues Level beginnen.
   Info: Titel, Autor, Tipp und Schwierigkeit des Levels.
   Speichern: das Level speichern; dazu muss genau ein Techniker auf dem Spielfeld stehen.
   Laden: ein vorhandenes Level zum Ändern laden.
   Hilfe: dieses Hilfefenster.
   Beenden: den Editor verlassen; bei ungespeicherten Änderungen wirst du vorher gefragt.
   Testen (T): das Level so spielen, wie es gezeichnet ist, ohne es zu speichern; Q oder Escape bringt dich zurück in den Editor, und alles ist so, wie du es verlassen hast.
   Prüfen (K): herausfinden, ob sich das Level lösen lässt und in wie wenigen Zügen. Die Suche läuft im Hintergrund, und Abbrechen hält sie an. Eine gefundene Lösung lässt sich mit der Leertaste Schritt für Schritt abspielen, und wenn du dasselbe Level das nächste Mal speicherst, kann sie als Aufzeichnung des Levels aufbewahrt werden.

Strg+Z nimmt deine letzte Änderung zurück (ein Malen, ein gefülltes Rechteck, ein Verschieben, Neu oder eine Änderung der Texte des Levels), so oft du willst; Strg+Y oder Strg+Umschalt+Z macht sie wieder. Laden oder Speichern eines Levels fängt neu an. Schließt du das Editorfenster mit ungespeicherten Änderungen, wirst du gefragt, ob sie gespeichert werden sollen.

Level-Dateien: Jedes Level ist eine Datei im Level-Ordner, benannt mit &quot;Kvry&quot;, dann der Level-Nummer in vier Ziffern, dann &quot;.lev&quot;: Level 1 ist Kvry0001.lev und Level 12 ist Kvry0012.lev. Beim Speichern wählst du Nummer und Ordner des Levels; wird ein vorhandenes Level überschrieben, wirst du vorher gefragt. Das Spiel spielt die Level seines Ordners in der Reihenfolge ihrer Nummern, und L (Laden) wählt im Spiel jedes Level aus jedem Level-Ordner.
</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Elevator shaft for you and diskettes (use the up-arrow)</source>
        <translation>Aufzugsschacht für dich und Disketten (Pfeil nach oben)</translation>
    </message>
    <message>
        <source>Weak floor that breaks when it is crossed.</source>
        <translation>Morscher Boden, der bricht, wenn man ihn überquert.</translation>
    </message>
    <message>
        <source>Movable boxed computer waiting installation of an O/S.</source>
        <translation>Beweglicher verpackter Computer, der auf ein Betriebssystem wartet.</translation>
    </message>
    <message>
        <source>Frozen, inmovable computer with Windows installed on it.</source>
        <translation>Eingefrorener, unbeweglicher Computer, auf dem Windows installiert ist.</translation>
    </message>
    <message>
        <source>Movable computer with rival O/S installed. Windows can no longer be installed on it.</source>
        <translation>Beweglicher Computer mit dem Konkurrenzsystem. Windows lässt sich nicht mehr darauf installieren.</translation>
    </message>
    <message>
        <source>Windows O/S to be destroyed. Install it on a boxed or frozen computer by touching it on one of its 4 sides.  Both will freeze (turn blue) and become inmovable.</source>
        <translation>Windows, das vernichtet werden muss. Installiere es auf einem verpackten oder eingefrorenen Computer, indem es ihn an einer seiner 4 Seiten berührt.  Beide frieren ein (werden blau) und lassen sich nicht mehr bewegen.</translation>
    </message>
    <message>
        <source>3.5&quot; diskette with rival O/S. Install it on a frozen computer to destroy all copies of Windows touching it. The diskette vanishes &amp; the computer turns red and is movable again.</source>
        <translation>3,5&quot;-Diskette mit dem Konkurrenzsystem. Installiere es auf einem eingefrorenen Computer, um alle Windows-Kopien zu vernichten, die ihn berühren. Die Diskette verschwindet, der Computer wird rot und ist wieder beweglich.</translation>
    </message>
    <message>
        <source>Movable 5.25&quot; diskette.</source>
        <translation>Bewegliche 5,25&quot;-Diskette.</translation>
    </message>
    <message>
        <source>Mouse - can only be picked up when cornered.</source>
        <translation>Maus - lässt sich nur aufheben, wenn sie in der Ecke sitzt.</translation>
    </message>
    <message>
        <source>Answer question, read message or give password to get by.</source>
        <translation>Frage beantworten, Nachricht lesen oder Passwort nennen, um vorbeizukommen.</translation>
    </message>
    <message>
        <source>Pirate - when touched by Windows, makes illegal copy of it.</source>
        <translation>Raubkopierer - berührt ihn Windows, macht er eine illegale Kopie davon.</translation>
    </message>
    <message>
        <source>Worm (virus) - renders 3.5&quot; diskettes useless! (becomes 5.25&quot; diskette)</source>
        <translation>Wurm (Virus) - macht 3,5&quot;-Disketten unbrauchbar! (sie werden zur 5,25&quot;-Diskette)</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Licensing</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Haftung</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>Level-Editor</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Solutions:
----------

Every level can be solved, and a solution can be kept as a keystroke recording.

A recording is made in the game: press C at the start of a level to switch recording on, then play the level through. When you complete the level while recording, your keystrokes are saved in the level folder in a file named after the level: Kvry0001.rec for level 1, Kvry0012.rec for level 12, and so on. A new recording of the same level replaces the old one. Pressing C again before the end switches recording off and forgets the keystrokes.

To watch a recording, load its level and press K. Each press of the space bar plays the next recorded keystroke; any other key asks whether to leave playback mode. When the level&apos;s title has changed since the recording was made, you are asked before it is played.

The recorded solutions of the shipped levels were not played by hand: each is the shortest solution that the game&apos;s solver found by trying every position, written in the same file form with kelvory-cli solve --rec. No level can be completed in fewer keystrokes. A recording can be passed on as a file, just like a level. To check the recordings of a whole level folder without playing them, run

   kelvory-cli verify FOLDER

which replays the recording of every level in the folder and tells whether it still solves it; with --optimal it also solves each level and tells whether its recording is a shortest one.
</source>
        <translation>Lösungen:
---------

Jedes Level ist lösbar, und eine Lösung lässt sich als Aufzeichnung der Tastendrücke aufbewahren.

Aufgezeichnet wird im Spiel: Drücke am Anfang eines Levels C, um die Aufnahme einzuschalten, und spiele das Level dann durch. Schaffst du das Level während der Aufnahme, werden deine Tastendrücke im Level-Ordner in einer Datei gespeichert, die nach dem Level heißt: Kvry0001.rec für Level 1, Kvry0012.rec für Level 12 und so weiter. Eine neue Aufzeichnung desselben Levels ersetzt die alte. Drückst du vor dem Ende noch einmal C, endet die Aufnahme und die Tastendrücke werden vergessen.

Um eine Aufzeichnung anzusehen, lade ihr Level und drücke K. Jeder Druck auf die Leertaste spielt den nächsten aufgezeichneten Tastendruck; jede andere Taste fragt, ob der Abspielmodus enden soll. Hat sich der Titel des Levels seit der Aufnahme geändert, wirst du vor dem Abspielen gefragt.

Die aufgezeichneten Lösungen der mitgelieferten Level wurden nicht von Hand gespielt: Jede ist die kürzeste Lösung, die der Löser des Spiels durch Ausprobieren jeder Stellung gefunden hat, in derselben Dateiform geschrieben mit kelvory-cli solve --rec. Kein Level lässt sich mit weniger Tastendrücken schaffen. Eine Aufzeichnung lässt sich wie ein Level als Datei weitergeben. Um die Aufzeichnungen eines ganzen Level-Ordners zu prüfen, ohne sie abzuspielen, starte

   kelvory-cli verify ORDNER

Das spielt die Aufzeichnung jedes Levels im Ordner nach und sagt, ob sie es noch löst; mit --optimal löst es außerdem jedes Level und sagt, ob seine Aufzeichnung eine kürzeste ist.
</translation>
    </message>
    <message>
        <source>The following is a short description of the various keyboard commands:
------------------------------------------------------------------------

   X = pickup or drop an object
   U = undo the last move
   Y = redo: take back the last undo (Ctrl+Y as well), step by step, as far as undo went back
   R = restart the current level
   N = next level
   P = previous level
   L = load a particular level
   S = save the current level (separate saves can be done for each level)
   E = restore the current level
   C = record keystrokes for later playback.  The keystrokes will only be saved to a file if and when
         you complete the level while recording.  The file goes to the level folder and is named
         after the level: Kvry0001.rec for level 1.
   K = playback previously saved keystrokes for the current level. Each time you hit the space bar,
         the next keystroke is played; any other key asks to leave playback.
   H = show me: the next move of a shortest way to win from here, played for you.  While it
         thinks, any key stops it; when there is no way left, it says so.
   O = options: sound, falling speed and board size
   ? = brings up the Kelvory help screen
   Q = quit the game

The replay mode: Shift+K watches the level&apos;s recording from the level&apos;s start, Shift+H Show
me&apos;s whole solution from here, Shift+E your own moves from the level&apos;s start up to here (a
saved game keeps them).  The space bar plays or pauses, the arrows step a key either way,
Home and End jump, + and - change the speed (0.5x to 8x), and T takes over: you play on from
there, the keys played so far counted as help (your own moves are not help).

The window: Ctrl+plus and Ctrl+minus make the board larger or smaller, Ctrl+0 gives it its
normal size, and F11 switches full screen on and off.

Keys of your own: the Keys page of the options gives any command another key. Ctrl+Z and Ctrl+Y
undo and redo whatever keys you choose.

The mouse: click a cell to walk Ivo there (any key stops him), or click the item beside him to
pick it up or the cell beside him to drop; the right button undoes.

Gamepad: d-pad or left stick = walk, A = pickup or drop, B = undo, Y = restart, Start = options,
         left shoulder = show me, right shoulder and X = larger and smaller board; in a message,
         A is Enter and B is Escape.

Ctrl+C copies the level as text, to paste into the editor or give to others.

As well, you can click on the icon of the phone to call the technical hotline and get a hint!
</source>
        <translation>Hier eine kurze Beschreibung der Tastaturbefehle:
-------------------------------------------------

   X = ein Objekt aufheben oder ablegen
   U = den letzten Zug zurücknehmen
   Y = wiederholen: das letzte Zurücknehmen aufheben (auch Strg+Y), Schritt für Schritt, so weit
         zurückgenommen wurde
   R = das aktuelle Level neu starten
   N = nächstes Level
   P = vorheriges Level
   L = ein bestimmtes Level laden
   S = das aktuelle Level speichern (für jedes Level gibt es einen eigenen Spielstand)
   E = das aktuelle Level wiederherstellen
   C = Tastendrücke zum späteren Abspielen aufzeichnen.  Sie werden nur dann in eine Datei
         gespeichert, wenn du das Level während der Aufnahme schaffst.  Die Datei kommt in den
         Level-Ordner und trägt den Namen des Levels: Kvry0001.rec für Level 1.
   K = die gespeicherten Tastendrücke des aktuellen Levels abspielen. Jeder Druck auf die
         Leertaste spielt den nächsten Tastendruck; jede andere Taste fragt, ob das Abspielen endet.
   H = zeig mir: der nächste Zug eines kürzesten Wegs zum Sieg, für dich gespielt.  Solange es
         nachdenkt, hält jede Taste es an; gibt es keinen Weg mehr, sagt es das.
   O = Optionen: Ton, Fallgeschwindigkeit, Spielfeldgröße und Sprache
   ? = öffnet die Kelvory-Hilfe
   Q = das Spiel beenden

Der Wiedergabemodus: Umschalt+K zeigt die Aufzeichnung des Levels von seinem Anfang an,
Umschalt+H die ganze Lösung von „Zeig mir“ von hier aus, Umschalt+E deine eigenen Züge vom
Anfang des Levels bis hierher (ein gespeichertes Spiel behält sie).  Die Leertaste spielt ab
oder hält an, die Pfeile gehen eine Taste vor oder zurück, Pos1 und Ende springen, + und -
ändern die Geschwindigkeit (0,5x bis 8x), und T übernimmt: Du spielst von dort an selbst weiter,
die bis dahin gespielten Tasten zählen als Hilfe (deine eigenen Züge nicht).

Das Fenster: Strg+Plus und Strg+Minus machen das Spielfeld größer oder kleiner, Strg+0 gibt
ihm seine normale Größe, und F11 schaltet den Vollbildmodus ein und aus.

Eigene Tasten: Die Seite „Tasten“ in den Optionen gibt jedem Befehl eine andere Taste. Strg+Z
und Strg+Y nehmen zurück und wiederholen, egal welche Tasten du wählst.

Die Maus: Klicke auf ein Feld, damit Ivo dorthin geht (jede Taste hält ihn an), oder klicke auf
den Gegenstand neben ihm, um ihn aufzuheben, oder auf das Feld neben ihm, um abzulegen; die
rechte Maustaste nimmt zurück.

Gamepad: Steuerkreuz oder linker Stick = gehen, A = aufheben oder ablegen, B = zurücknehmen,
         Y = neu starten, Start = Optionen, linke Schultertaste = zeig mir, rechte Schultertaste
         und X = Spielfeld größer und kleiner; in einer Meldung ist A Enter und B Escape.

Strg+C kopiert das Level als Text, um es in den Editor einzufügen oder weiterzugeben.

Außerdem kannst du auf das Telefon klicken, um die technische Hotline anzurufen und einen Tipp zu bekommen!
</translation>
    </message>
</context>
<context>
    <name>kelvory::frmIntro</name>
    <message>
        <source>&amp;Play Game</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>Level &amp;Editor</source>
        <translation>Level-&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>&amp;Mehr</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>
Ivo is a computer technician.  His network computers keep crashing and freezing-up all the time; so he has decided it&apos;s time to purchase a new operating system to replace Windows across the entire network.
Your job is to help Ivo destroy all copies of Windows before they destroy all the computers.  The only way to destroy a copy of Windows is to install it on a computer and then install the rival operating system on the now-frozen computer. This will destroy Windows and &apos;defrost&apos; the computer.  But watch out for pirates that make illegal copies of Windows and viruses that render the rival O/S diskette useless!  Computers can be fun, but also frustrating ... so beware!</source>
        <translation>
Ivo ist Computertechniker.  Die Rechner in seinem Netzwerk stürzen ständig ab und frieren ein; deshalb hat er beschlossen, ein neues Betriebssystem zu kaufen und Windows im ganzen Netzwerk zu ersetzen.
Deine Aufgabe: Hilf Ivo, alle Windows-Kopien zu vernichten, bevor sie alle Computer zerstören.  Eine Windows-Kopie lässt sich nur vernichten, indem man sie auf einem Computer installiert und danach auf dem nun eingefrorenen Computer das Konkurrenz-Betriebssystem installiert. Das vernichtet Windows und &apos;taut&apos; den Computer wieder auf.  Aber Vorsicht vor Raubkopierern, die illegale Windows-Kopien machen, und vor Viren, die die Diskette mit dem Konkurrenzsystem unbrauchbar machen!  Computer können Spaß machen, aber auch frustrieren ... also sieh dich vor!</translation>
    </message>
    <message>
        <source>
Made a level of your own?

Draw it with the Level Editor, save it, and share it: every level is one small file in your level folder, named Kvry, four digits and .lev.

Pass your best levels on to the makers of Kelvory, and they may find a place in the next version of the game!</source>
        <translation>
Ein eigenes Level gebaut?

Zeichne es mit dem Level-Editor, speichere es und gib es weiter: Jedes Level ist eine kleine Datei in deinem Level-Ordner, benannt mit Kvry, vier Ziffern und .lev.

Schick deine besten Level an die Macher von Kelvory, vielleicht finden sie einen Platz in der nächsten Version des Spiels!</translation>
    </message>
    <message>
        <source>
A few notices before you play:

•  Press ? in the game at any time for the rules, the commands and a picture of every object.
•  U undoes your last moves, R restarts the level, and S keeps your progress on a level so that E can bring it back.
•  Stuck?  Click the telephone to call the technical support hotline for a hint ... if you can get through.
•  Press C to record your keystrokes: finish the level while recording and K plays your solution back later.</source>
        <translation>
Ein paar Hinweise vor dem Spiel:

•  Drücke im Spiel jederzeit ?, um die Regeln, die Befehle und ein Bild jedes Objekts zu sehen.
•  U nimmt deine letzten Züge zurück, R startet das Level neu, und S sichert deinen Fortschritt in einem Level, den E zurückholt.
•  Du steckst fest?  Klicke auf das Telefon und ruf die technische Support-Hotline an, um einen Tipp zu bekommen ... wenn du durchkommst.
•  Drücke C, um deine Tastendrücke aufzuzeichnen: Schaffst du das Level während der Aufnahme, spielt K deine Lösung später ab.</translation>
    </message>
    <message>
        <source>
Kelvory is free to share.

Copy it and give it to your friends, whole and unchanged.

It comes with no warranty of any kind: see the Disclaimer page of the help window.

Thank you for playing!</source>
        <translation>
Kelvory darf frei weitergegeben werden.

Kopiere es und gib es deinen Freunden, vollständig und unverändert.

Es kommt ohne jede Gewährleistung: siehe die Seite Haftung im Hilfefenster.

Danke fürs Spielen!</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>kelvory::frmKeyValue</name>
    <message>
        <source>Supply the Name and Value of a Code ...</source>
        <translation>Name und Wert eines Codes angeben ...</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>kelvory::frmLevelInfo</name>
    <message>
        <source>Descriptive Title for Level</source>
        <translation>Aussagekräftiger Titel für das Level</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Tipp:</translation>
    </message>
    <message>
        <source>Lock Level</source>
        <translation>Level sperren</translation>
    </message>
    <message>
        <source>Level Number:</source>
        <translation>Level-Nummer:</translation>
    </message>
    <message>
        <source>Skill Level:</source>
        <translation>Schwierigkeit:</translation>
    </message>
    <message>
        <source>Save in Level Folder:</source>
        <translation>Im Level-Ordner speichern:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 Level Information</source>
        <translation>%1 - Level-Informationen</translation>
    </message>
</context>
<context>
    <name>kelvory::frmLevelLoad</name>
    <message>
        <source>Change Folder:</source>
        <translation>Ordner wechseln:</translation>
    </message>
    <message>
        <source>Skill Level Filter:</source>
        <translation>Schwierigkeit:</translation>
    </message>
    <message>
        <source>&amp;Load Level</source>
        <translation>Level &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The selected level as it is saved</source>
        <translation>Das gewählte Level, wie es gespeichert ist</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Load %1 Level</source>
        <translation>%1-Level laden</translation>
    </message>
    <message>
        <source>✓ best %1</source>
        <translation>✓ Bestwert %1</translation>
    </message>
    <message>
        <source>Completed; your best is 1 move</source>
        <translation>Geschafft; dein Bestwert ist 1 Zug</translation>
    </message>
    <message>
        <source>Completed; your best is %1 moves</source>
        <translation>Geschafft; dein Bestwert sind %1 Züge</translation>
    </message>
    <message>
        <source>par %1</source>
        <translation>Par %1</translation>
    </message>
    <message>
        <source> · par %1</source>
        <translation> · Par %1</translation>
    </message>
    <message>
        <source>Par: </source>
        <translation>Par: </translation>
    </message>
    <message>
        <source>; par: </source>
        <translation>; Par: </translation>
    </message>
    <message>
        <source>its shortest solution takes 1 move</source>
        <translation>die kürzeste Lösung braucht 1 Zug</translation>
    </message>
    <message>
        <source>its shortest solution takes %1 moves</source>
        <translation>die kürzeste Lösung braucht %1 Züge</translation>
    </message>
    <message>
        <source>The selected level as play starts it</source>
        <translation>Das gewählte Level, wie das Spiel beginnt</translation>
    </message>
    <message>
        <source>&amp;Import pack...</source>
        <translation>Paket &amp;importieren …</translation>
    </message>
    <message>
        <source>Add the level folder of a level pack (.kelvory) to your levels</source>
        <translation>Den Level-Ordner eines Level-Pakets (.kelvory) zu deinen Levels hinzufügen</translation>
    </message>
    <message>
        <source>E&amp;xport folder...</source>
        <translation>Ordner e&amp;xportieren …</translation>
    </message>
    <message>
        <source>Write the shown level folder as one level pack file to give to others</source>
        <translation>Den gezeigten Level-Ordner als eine Level-Paket-Datei schreiben, um ihn weiterzugeben</translation>
    </message>
</context>
<context>
    <name>kelvory::frmMessage</name>
    <message>
        <source>Kelvory</source>
        <translation>Kelvory</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>You have destroyed all copies of Windows and saved the Network.</source>
        <translation>Du hast alle Windows-Kopien vernichtet und das Netzwerk gerettet.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
</context>
<context>
    <name>kelvory::frmOptions</name>
    <message>
        <source>Kelvory Options</source>
        <translation>Kelvory-Optionen</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Töne abspielen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source> pixels per cell</source>
        <translation> Pixel pro Feld</translation>
    </message>
    <message>
        <source>Ctrl+plus, Ctrl+minus and Ctrl+0 change it in the game window too</source>
        <translation>Strg+Plus, Strg+Minus und Strg+0 ändern sie auch im Spielfenster</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>A new language shows after a restart of Kelvory.</source>
        <translation>Eine neue Sprache erscheint nach einem Neustart von Kelvory.</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Ton:</translation>
    </message>
    <message>
        <source>Falling speed:</source>
        <translation>Fallgeschwindigkeit:</translation>
    </message>
    <message>
        <source>Board size:</source>
        <translation>Spielfeldgröße:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>This screen holds up to %1 pixels per cell.</source>
        <translation>Dieser Bildschirm fasst höchstens %1 Pixel pro Feld.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>kelvory::frmQandA</name>
    <message>
        <source>Question:</source>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Antwort:</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
</TS>
