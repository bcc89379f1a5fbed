<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Check</name>
    <message>
        <source>%1 position</source>
        <translation>%1 position</translation>
    </message>
    <message>
        <source>%1 positions</source>
        <translation>%1 positions</translation>
    </message>
    <message>
        <source>%1 explored</source>
        <translation>%1 explorées</translation>
    </message>
    <message>
        <source>The level is already won at its start: it holds no copy of Windows to destroy.</source>
        <translation>Le niveau est déjà gagné au départ&#xa0;: il ne contient aucune copie de Windows à détruire.</translation>
    </message>
    <message>
        <source>Solvable: the shortest solution takes %1 (%2).</source>
        <translation>Soluble&#xa0;: la solution la plus courte demande %1 (%2).</translation>
    </message>
    <message>
        <source>%1 move</source>
        <translation>%1 coup</translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation>%1 coups</translation>
    </message>
    <message>
        <source>No solution: every reachable position was explored (%1).</source>
        <translation>Aucune solution&#xa0;: toutes les positions accessibles ont été explorées (%1).</translation>
    </message>
    <message>
        <source>Not decided within %1 seconds (%2).</source>
        <translation>Pas de réponse en %1 secondes (%2).</translation>
    </message>
    <message>
        <source>Not decided within %1 (%2).</source>
        <translation>Pas de réponse en %1 (%2).</translation>
    </message>
    <message>
        <source>Check stopped (%1).</source>
        <translation>Vérification arrêtée (%1).</translation>
    </message>
    <message>
        <source>No solution: the level is lost from its start, with copies of Windows but no boxed computer or no rival O/S diskette to destroy them.</source>
        <translation>Pas de solution&#xa0;: le niveau est perdu dès le départ, avec des copies de Windows mais sans ordinateur emballé ou sans disquette rivale pour les détruire.</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Maximum of 25 Q&amp;A allowed. All others will be ignored</source>
        <translation>25 questions-réponses au maximum. Les autres seront ignorées</translation>
    </message>
    <message>
        <source>Kelvory Editor</source>
        <translation>Éditeur Kelvory</translation>
    </message>
    <message>
        <source> Current Selection:  %1</source>
        <translation> Sélection actuelle&#xa0;:  %1</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the playing field?</source>
        <translation>Voulez-vous vraiment vider le terrain de jeu&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to load a new level<byte value="xd"/>without saving changes to the current level?</source>
        <translation>Voulez-vous vraiment charger un nouveau niveau<byte value="xd"/>sans enregistrer les modifications du niveau actuel&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving changes?</source>
        <translation>Voulez-vous vraiment quitter sans enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Save the solution found by the last check as this level&apos;s recording?</source>
        <translation>Enregistrer la solution trouvée par la dernière vérification comme l&apos;enregistrement de ce niveau&#xa0;?</translation>
    </message>
    <message>
        <source>You must have 1 (and only 1) computer technician on the board.</source>
        <translation>Il faut 1 (et un seul) technicien informatique sur le terrain.</translation>
    </message>
    <message>
        <source>Test-play: %1  (Q returns to the editor)</source>
        <translation>Essai&#xa0;: %1  (Q revient à l&apos;éditeur)</translation>
    </message>
    <message>
        <source>a level without title</source>
        <translation>un niveau sans titre</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: it is not a regular file.</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu&#xa0;: ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: it is larger than 1 MiB, too large for a level file.</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu&#xa0;: il dépasse 1 Mio, trop pour un fichier de niveau.</translation>
    </message>
    <message>
        <source>The file %1 is not readable by this version of the game level loader.</source>
        <translation>Le fichier %1 ne peut pas être lu par cette version du chargeur de niveaux.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: %2.</source>
        <translation>Le fichier %1 est endommagé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you wish to overwrite it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The file %1 was saved, but its folder could not be flushed to the disk: a power cut may still lose it.</source>
        <translation>Le fichier %1 a été enregistré, mais son dossier n&apos;a pas pu être écrit sur le disque&#xa0;: une coupure de courant peut encore le faire perdre.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Level #%1 by %2:  %3</source>
        <translation>Niveau n° %1 par %2&#xa0;:  %3</translation>
    </message>
</context>
<context>
    <name>Gates</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Password Required</source>
        <translation>Mot de passe requis</translation>
    </message>
</context>
<context>
    <name>Hotline</name>
    <message>
        <source>Technical Support Hotline for %1 Levels.</source>
        <translation>Hotline d&apos;assistance technique des niveaux %1.</translation>
    </message>
    <message>
        <source>Technical Support Hotline</source>
        <translation>Hotline d&apos;assistance technique</translation>
    </message>
    <message>
        <source>The line is busy. Try again later.</source>
        <translation>La ligne est occupée. Rappelez plus tard.</translation>
    </message>
    <message>
        <source>Thank-you for calling, our hours of operation are Monday to Friday, 9:00am to 5:00pm. Please call back during those hours or leave a message below.</source>
        <translation>Merci de votre appel. Nous sommes ouverts du lundi au vendredi, de 9 h à 17 h. Merci de rappeler pendant ces heures ou de laisser un message ci-dessous.</translation>
    </message>
    <message>
        <source>Thank-you for calling, all our operators are currently busy. <byte value="xd"/>Your call is valuable to us. Please wait!</source>
        <translation>Merci de votre appel, tous nos opérateurs sont actuellement occupés. <byte value="xd"/>Votre appel est important pour nous. Veuillez patienter&#xa0;!</translation>
    </message>
    <message>
        <source>Welcome to the technical support hotline!<byte value="xd"/>We are very sorry, but support for the current level does not exist.</source>
        <translation>Bienvenue sur la hotline d&apos;assistance technique&#xa0;!<byte value="xd"/>Nous sommes désolés, mais il n&apos;existe aucune assistance pour le niveau actuel.</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <source>Windows, when touches a boxed computer, both the computer and windows will freeze!</source>
        <translation>Quand Windows touche un ordinateur emballé, l&apos;ordinateur et Windows gèlent tous les deux&#xa0;!</translation>
    </message>
    <message>
        <source>Open Space</source>
        <translation>Espace libre</translation>
    </message>
    <message>
        <source>Floor or Wall</source>
        <translation>Sol ou mur</translation>
    </message>
    <message>
        <source>Elevator-shaft up for you or for the diskettes.</source>
        <translation>Cage d&apos;ascenseur qui monte, pour vous ou pour les disquettes.</translation>
    </message>
    <message>
        <source>Boxed computer waiting for installation of an operating system.</source>
        <translation>Ordinateur emballé qui attend l&apos;installation d&apos;un système d&apos;exploitation.</translation>
    </message>
    <message>
        <source>3.5&quot; diskette containing rival Operating System. Will install by touching frozen or boxed computer.</source>
        <translation>Disquette 3,5&quot; contenant le système d&apos;exploitation rival. S&apos;installe en touchant un ordinateur gelé ou emballé.</translation>
    </message>
    <message>
        <source>5.25&quot; diskette; not good for much except stepping on and pushing up elevator shafts.</source>
        <translation>Disquette 5,25&quot;&#xa0;; ne sert guère qu&apos;à monter dessus et à la pousser dans les cages d&apos;ascenseur.</translation>
    </message>
    <message>
        <source>Virus or worm - if touches the rival operating system diskette, the diskette will be rendered useless.</source>
        <translation>Virus ou ver - s&apos;il touche la disquette du système rival, elle devient inutilisable.</translation>
    </message>
    <message>
        <source>Computer with rival operating system installed.</source>
        <translation>Ordinateur sur lequel le système rival est installé.</translation>
    </message>
    <message>
        <source>Mouse; will try to run away if picked up.</source>
        <translation>Souris&#xa0;; essaie de s&apos;enfuir quand on veut la ramasser.</translation>
    </message>
    <message>
        <source>False Floor; breaks first time it is crossed.</source>
        <translation>Faux plancher&#xa0;; cède la première fois qu&apos;on le traverse.</translation>
    </message>
    <message>
        <source>Ivo the computer technician; he looks a bit different in the game.</source>
        <translation>Ivo, le technicien informatique&#xa0;; dans le jeu, il a un air un peu différent.</translation>
    </message>
    <message>
        <source>Obstructed passageway - need to supply password to get past.</source>
        <translation>Passage bloqué - il faut un mot de passe pour passer.</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Barre oblique</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
</context>
<context>
    <name>KeysPage</name>
    <message>
        <source>Walk left</source>
        <translation>Marcher à gauche</translation>
    </message>
    <message>
        <source>Walk right</source>
        <translation>Marcher à droite</translation>
    </message>
    <message>
        <source>Climb or ride up</source>
        <translation>Grimper ou monter</translation>
    </message>
    <message>
        <source>Down through a gate</source>
        <translation>Descendre par une porte</translation>
    </message>
    <message>
        <source>Pick up or drop</source>
        <translation>Prendre ou poser</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Niveau suivant</translation>
    </message>
    <message>
        <source>Previous level</source>
        <translation>Niveau précédent</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Montre-moi</translation>
    </message>
    <message>
        <source>Larger board</source>
        <translation>Terrain plus grand</translation>
    </message>
    <message>
        <source>Smaller board</source>
        <translation>Terrain plus petit</translation>
    </message>
    <message>
        <source>Normal board size</source>
        <translation>Taille normale du terrain</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Relecture</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Closing a test-play</source>
        <translation>Fermer un essai</translation>
    </message>
    <message>
        <source>Rebooting a lost level</source>
        <translation>Redémarrer un niveau perdu</translation>
    </message>
</context>
<context>
    <name>PackExchange</name>
    <message>
        <source>Import Level Pack</source>
        <translation>Importer un paquet de niveaux</translation>
    </message>
    <message>
        <source>Kelvory level packs (*.kelvory)</source>
        <translation>Paquets de niveaux Kelvory (*.kelvory)</translation>
    </message>
    <message>
        <source>%1 cannot be imported: it %2.</source>
        <translation>%1 ne peut pas être importé&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Import the level folder &quot;%1&quot; with %n level(s) from %2?</source>
        <translation>
            <numerusform>Importer le dossier de niveaux « %1 » avec %n niveau depuis %2&#xa0;?</numerusform>
            <numerusform>Importer le dossier de niveaux « %1 » avec %n niveaux depuis %2&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Written by %1.</source>
        <translation>Écrit par %1.</translation>
    </message>
    <message>
        <source>%1 was not imported: %2.</source>
        <translation>%1 n&apos;a pas été importé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Export Level Folder</source>
        <translation>Exporter le dossier de niveaux</translation>
    </message>
    <message>
        <source>The level folder was not exported: %1.</source>
        <translation>Le dossier de niveaux n&apos;a pas été exporté&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>Progression</name>
    <message>
        <source>You have completed all the levels. If you enjoyed the game,<byte value="xd"/>please write a new level using the level editor and e-mail it<byte value="xd"/>to us for inclusion in the next version of Kelvory.<byte value="xd"/>See the online help for details.</source>
        <translation>Vous avez terminé tous les niveaux. Si le jeu vous a plu,<byte value="xd"/>créez un nouveau niveau avec l&apos;éditeur de niveaux et envoyez-le-nous<byte value="xd"/>pour qu&apos;il entre dans la prochaine version de Kelvory.<byte value="xd"/>Voyez l&apos;aide pour les détails.</translation>
    </message>
    <message>
        <source>There are no previous levels</source>
        <translation>Il n&apos;y a pas de niveau précédent</translation>
    </message>
    <message>
        <source>Welcome to Kelvory, a game of logic and strategy!<byte value="xd"/>This first level will help you learn how to play the game.<byte value="xd"/><byte value="xd"/>You are Ivo, the computer technician in the top-left corner.<byte value="xd"/>Just use the left and right arrow keys to start moving!<byte value="xd"/>You will receive lots of messages along the way to help you.</source>
        <translation>Bienvenue dans Kelvory, un jeu de logique et de stratégie&#xa0;!<byte value="xd"/>Ce premier niveau vous apprend à jouer.<byte value="xd"/><byte value="xd"/>Vous êtes Ivo, le technicien informatique en haut à gauche.<byte value="xd"/>Utilisez les flèches gauche et droite pour vous mettre en route&#xa0;!<byte value="xd"/>En chemin, de nombreux messages vous aideront.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>Recording of keystrokes will restart your level. Do you wish to continue?</source>
        <translation>L&apos;enregistrement des touches va recommencer votre niveau. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Playback file not found for this level.</source>
        <translation>Aucun enregistrement à rejouer pour ce niveau.</translation>
    </message>
    <message>
        <source>Playback of keystrokes will restart your level. Do you wish to continue?</source>
        <translation>Rejouer les touches va recommencer votre niveau. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Title stored in playback file does not match title of current level. Do you want to continue?</source>
        <translation>Le titre de l&apos;enregistrement ne correspond pas au titre du niveau actuel. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>You are now in playback mode. Just keep hitting<byte value="xd"/>the space bar to play the next recorded keystroke.<byte value="xd"/>Hit any other key to exit playback mode.</source>
        <translation>Vous êtes maintenant en mode relecture. Appuyez sur<byte value="xd"/>la barre d&apos;espace pour jouer la touche enregistrée suivante.<byte value="xd"/>Toute autre touche quitte le mode relecture.</translation>
    </message>
    <message>
        <source>Do you want to exit playback mode?</source>
        <translation>Voulez-vous quitter le mode relecture&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Key not recognized.</source>
        <translation>Nom non reconnu.</translation>
    </message>
</context>
<context>
    <name>Skill</name>
    <message>
        <source>Beginner    </source>
        <translation>Débutant    </translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>Advanced    </source>
        <translation>Avancé      </translation>
    </message>
    <message>
        <source>Expert      </source>
        <translation>Expert      </translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Game folder is: %1</source>
        <translation>Dossier du jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Enter name of the subfolder containing game levels:</source>
        <translation>Nom du sous-dossier contenant les niveaux du jeu&#xa0;:</translation>
    </message>
    <message>
        <source>e.g.  RivuRavu01</source>
        <translation>p. ex.  RivuRavu01</translation>
    </message>
    <message>
        <source>Specified Folder does not exist.</source>
        <translation>Le dossier indiqué n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>kelvory::ClickToWalk</name>
    <message>
        <source>Ivo is not on the board.</source>
        <translation>Ivo n&apos;est pas sur le terrain.</translation>
    </message>
    <message>
        <source>Ivo cannot stand there.</source>
        <translation>Ivo ne peut pas se tenir là.</translation>
    </message>
    <message>
        <source>Ivo cannot get there by walking, climbing, falling or riding.</source>
        <translation>Ivo ne peut pas y aller en marchant, en grimpant, en tombant ou en ascenseur.</translation>
    </message>
    <message>
        <source>The way there would break a false floor.</source>
        <translation>Le chemin briserait un plancher fragile.</translation>
    </message>
    <message>
        <source>The mouse would run away.</source>
        <translation>La souris s&apos;enfuirait.</translation>
    </message>
    <message>
        <source>The way there goes through a password gate.</source>
        <translation>Le chemin passe par une porte à mot de passe.</translation>
    </message>
    <message>
        <source>The way there would set something moving.</source>
        <translation>Le chemin mettrait quelque chose en mouvement.</translation>
    </message>
</context>
<context>
    <name>kelvory::KeyCaptureButton</name>
    <message>
        <source>Press a key...</source>
        <translation>Appuyez sur une touche…</translation>
    </message>
</context>
<context>
    <name>kelvory::KeysPage</name>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les touches par défaut</translation>
    </message>
    <message>
        <source>Click a key, then press the key you want for it. Ctrl+Z and Ctrl+Y undo and redo whatever keys you choose.</source>
        <translation>Cliquez sur une touche, puis appuyez sur celle que vous voulez à sa place. Ctrl+Z et Ctrl+Y annulent et rétablissent quelles que soient les touches choisies.</translation>
    </message>
    <message>
        <source>That key cannot be chosen: take a letter, a digit, an arrow, a function key or another key with a name.</source>
        <translation>Cette touche ne peut pas être choisie&#xa0;: prenez une lettre, un chiffre, une flèche, une touche de fonction ou une autre touche qui a un nom.</translation>
    </message>
    <message>
        <source>%1 is already the key of %2. Give %2 another key first.</source>
        <translation>%1 est déjà la touche de %2. Donnez d&apos;abord une autre touche à %2.</translation>
    </message>
    <message>
        <source>%1 is kept for %2.</source>
        <translation>%1 est réservée à %2.</translation>
    </message>
    <message>
        <source>Pick up or drop takes a letter or digit key, without Ctrl, Alt or Shift.</source>
        <translation>Prendre ou poser demande une lettre ou un chiffre, sans Ctrl, Alt ni Maj.</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a command&apos;s caption before its key</comment>
        <translation>%1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>kelvory::ReplayBar</name>
    <message>
        <source>To the start (Home)</source>
        <translation>Au début (Origine)</translation>
    </message>
    <message>
        <source>One key back (Left)</source>
        <translation>Une touche en arrière (Gauche)</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Lecture ou pause (Espace)</translation>
    </message>
    <message>
        <source>One key on (Right)</source>
        <translation>Une touche en avant (Droite)</translation>
    </message>
    <message>
        <source>To the end (End)</source>
        <translation>À la fin (Fin)</translation>
    </message>
    <message>
        <source>Speed (+ and -)</source>
        <translation>Vitesse (+ et -)</translation>
    </message>
    <message>
        <source>Keys played: drag to jump</source>
        <translation>Touches jouées&#xa0;: faites glisser pour sauter</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>Reprendre la main</translation>
    </message>
    <message>
        <source>Play on yourself from here (T or Escape); the keys played so far count as help</source>
        <translation>Continuer vous-même à partir d&apos;ici (T ou Échap)&#xa0;; les touches jouées jusqu&apos;ici comptent comme aide</translation>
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
        <translation>Éditeur Kelvory - Vérifier la solubilité</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>&amp;Play solution</source>
        <translation>&amp;Jouer la solution</translation>
    </message>
    <message>
        <source>Test-play the level with its solution: the space bar plays it key by key</source>
        <translation>Essayer le niveau avec sa solution&#xa0;: la barre d&apos;espace la joue touche par touche</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Searching... %L1 positions explored. Cancel stops the check.</source>
        <translation>Recherche... %L1 positions explorées. Annuler arrête la vérification.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>kelvory::frmEditor</name>
    <message>
        <source>Shift playing field upwards</source>
        <translation>Décaler le terrain vers le haut</translation>
    </message>
    <message>
        <source>Shift playing field left</source>
        <translation>Décaler le terrain vers la gauche</translation>
    </message>
    <message>
        <source>Shift playing field right</source>
        <translation>Décaler le terrain vers la droite</translation>
    </message>
    <message>
        <source>Shift playing field downwards</source>
        <translation>Décaler le terrain vers le bas</translation>
    </message>
    <message>
        <source>Toggle grid on and off</source>
        <translation>Afficher ou masquer la grille</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Infos</translation>
    </message>
    <message>
        <source>Level Information</source>
        <translation>Informations sur le niveau</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save the Level</source>
        <translation>Enregistrer le niveau</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>Load an existing Level</source>
        <translation>Charger un niveau existant</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help for using the editor</source>
        <translation>Aide sur l&apos;éditeur</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>Test-play the level as it is drawn (T)</source>
        <translation>Essayer le niveau tel qu&apos;il est dessiné (T)</translation>
    </message>
    <message>
        <source>Chec&amp;k</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>Check whether the level can be solved (K)</source>
        <translation>Vérifier si le niveau peut être résolu (K)</translation>
    </message>
    <message>
        <source>Paste Level</source>
        <translation>Coller le niveau</translation>
    </message>
    <message>
        <source>The clipboard does not hold a level&apos;s text (as kelvory-cli dump writes it): %1.</source>
        <translation>Le presse-papiers ne contient pas le texte d&apos;un niveau (tel que l&apos;écrit kelvory-cli dump)&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Level saved</source>
        <translation>Niveau sauvegardé</translation>
    </message>
</context>
<context>
    <name>kelvory::frmGame</name>
    <message>
        <source>Fatal Gaming Error due to loss of all computers and/or operating system disks needed to destroy Windows.  Therefore Windows has won the game and shows you the big blue screen of computing-freezing defeat!  You may attempt one of the following actions...</source>
        <translation>Erreur de jeu fatale&#xa0;: perte de tous les ordinateurs et/ou de toutes les disquettes système nécessaires pour détruire Windows.  Windows a donc gagné la partie et vous montre le grand écran bleu de la défaite qui fige l&apos;ordinateur&#xa0;!  Vous pouvez tenter l&apos;une des actions suivantes...</translation>
    </message>
    <message>
        <source>   *  press any key in a futile attempt to continue the game</source>
        <translation>   *  appuyer sur une touche dans une vaine tentative de continuer la partie</translation>
    </message>
    <message>
        <source>   *  press ctrl-shift-r to reboot the level</source>
        <translation>   *  appuyer sur Ctrl-Maj-R pour redémarrer le niveau</translation>
    </message>
    <message>
        <source>Kelvory</source>
        <translation>Kelvory</translation>
    </message>
    <message>
        <source>Number of Frozen and Boxed Computers</source>
        <translation>Nombre d&apos;ordinateurs gelés et emballés</translation>
    </message>
    <message>
        <source>Number of Windows on the board</source>
        <translation>Nombre de copies de Windows sur le terrain</translation>
    </message>
    <message>
        <source>Number of rival O/S diskettes</source>
        <translation>Nombre de disquettes du système rival</translation>
    </message>
    <message>
        <source>Moves:</source>
        <translation>Coups&#xa0;:</translation>
    </message>
    <message>
        <source>Show me or a playback played moves for you in this attempt; R starts afresh</source>
        <translation>«&#xa0;Montre-moi&#xa0;» ou une relecture a joué des coups pour vous dans cet essai&#xa0;; R recommence</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>ENR</translation>
    </message>
    <message>
        <source>Recording Keystrokes</source>
        <translation>Enregistrement des touches</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>LECTURE</translation>
    </message>
    <message>
        <source>Playback of Keystrokes</source>
        <translation>Relecture des touches</translation>
    </message>
    <message>
        <source>No luck? Press H: Show me helps at any hour.</source>
        <translation>Pas de chance&#xa0;? Appuyez sur H&#xa0;: «&#xa0;Montre-moi&#xa0;» aide à toute heure.</translation>
    </message>
    <message>
        <source>No way to win from here any more. Press U to undo or R to restart.</source>
        <translation>Plus moyen de gagner d&apos;ici. Appuyez sur U pour annuler ou R pour recommencer.</translation>
    </message>
    <message>
        <source>Show me stopped.</source>
        <translation>«&#xa0;Montre-moi&#xa0;» arrêté.</translation>
    </message>
    <message>
        <source>Show me: thinking... (any key stops)</source>
        <translation>Montre-moi&#xa0;: réflexion... (toute touche arrête)</translation>
    </message>
    <message>
        <source>Show me: and that wins the level!</source>
        <translation>Montre-moi&#xa0;: et le niveau est gagné&#xa0;!</translation>
    </message>
    <message>
        <source>Show me: 1 more move to win from here.</source>
        <translation>Montre-moi&#xa0;: encore 1 coup pour gagner d&apos;ici.</translation>
    </message>
    <message>
        <source>Show me: %1 more moves to win from here.</source>
        <translation>Montre-moi&#xa0;: encore %1 coups pour gagner d&apos;ici.</translation>
    </message>
    <message>
        <source>Show me: there is no way to win from here. Press U to undo or R to restart.</source>
        <translation>Montre-moi&#xa0;: impossible de gagner d&apos;ici. Appuyez sur U pour annuler ou R pour recommencer.</translation>
    </message>
    <message>
        <source>Show me: the level is already won.</source>
        <translation>Montre-moi&#xa0;: le niveau est déjà gagné.</translation>
    </message>
    <message>
        <source>Show me: unable to determine whether this can still be won; the search ran out of room.</source>
        <translation>Montre-moi&#xa0;: impossible de dire si la partie peut encore être gagnée&#xa0;; la recherche a manqué de place.</translation>
    </message>
    <message>
        <source>no pick-up, drop or ride is left</source>
        <translation>plus rien à prendre, poser ou monter</translation>
    </message>
    <message>
        <source>next, pick up the marked item</source>
        <translation>ensuite, prenez l&apos;objet marqué</translation>
    </message>
    <message>
        <source>next, drop at the marked cell</source>
        <translation>ensuite, posez sur la case marquée</translation>
    </message>
    <message>
        <source>next, ride up the marked shaft</source>
        <translation>ensuite, montez par la cage marquée</translation>
    </message>
    <message>
        <source>Show me: %1; 1 more move to win from here. H again plays a move.</source>
        <translation>Montre-moi&#xa0;: %1&#xa0;; encore 1 coup pour gagner d&apos;ici. H de nouveau joue un coup.</translation>
    </message>
    <message>
        <source>Show me: %1; %2 more moves to win from here. H again plays a move.</source>
        <translation>Montre-moi&#xa0;: %1&#xa0;; encore %2 coups pour gagner d&apos;ici. H de nouveau joue un coup.</translation>
    </message>
    <message>
        <source>Show me: thinking... %L1 positions (any key stops)</source>
        <translation>Montre-moi&#xa0;: réflexion... %L1 positions (toute touche arrête)</translation>
    </message>
    <message>
        <source>Best: not completed yet</source>
        <translation>Record&#xa0;: pas encore réussi</translation>
    </message>
    <message>
        <source>Best: 1 move</source>
        <translation>Record&#xa0;: 1 coup</translation>
    </message>
    <message>
        <source>Best: %1 moves</source>
        <translation>Record&#xa0;: %1 coups</translation>
    </message>
    <message>
        <source>The fewest moves in which you have completed this level</source>
        <translation>Le plus petit nombre de coups avec lequel vous avez réussi ce niveau</translation>
    </message>
    <message>
        <source>You have not completed this level yet</source>
        <translation>Vous n&apos;avez pas encore réussi ce niveau</translation>
    </message>
    <message>
        <source> · par&#xa0;%1</source>
        <translation> · par&#xa0;%1</translation>
    </message>
    <message>
        <source>; par: its shortest solution takes 1 move</source>
        <translation>; par&#xa0;: sa solution la plus courte demande 1 coup</translation>
    </message>
    <message>
        <source>; par: its shortest solution takes %1 moves</source>
        <translation>; par&#xa0;: sa solution la plus courte demande %1 coups</translation>
    </message>
    <message>
        <source>Won with help in 1 move: not kept as your best.</source>
        <translation>Gagné avec de l&apos;aide en 1 coup&#xa0;: ne compte pas comme record.</translation>
    </message>
    <message>
        <source>Won with help in %1 moves: not kept as your best.</source>
        <translation>Gagné avec de l&apos;aide en %1 coups&#xa0;: ne compte pas comme record.</translation>
    </message>
    <message>
        <source>With help: a win now is not kept as your best.</source>
        <translation>Avec de l&apos;aide&#xa0;: une victoire ne compte plus comme record.</translation>
    </message>
    <message>
        <source>Pickup/Drop</source>
        <translation>Prendre</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Game saved</source>
        <translation>Partie sauvegardée</translation>
    </message>
    <message>
        <source>Game not saved</source>
        <translation>Partie non sauvegardée</translation>
    </message>
    <message>
        <source>No saved game to restore</source>
        <translation>Aucune partie sauvegardée</translation>
    </message>
    <message>
        <source>Game restored</source>
        <translation>Partie restaurée</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauver</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Montre-moi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Best result not recorded</source>
        <translation>Record non enregistré</translation>
    </message>
    <message>
        <source>Show me: the whole solution, 1 move. Space pauses, the arrows step, T takes over.</source>
        <translation>Montre-moi&#xa0;: la solution entière, 1 coup. Espace met en pause, les flèches avancent pas à pas, T reprend la main.</translation>
    </message>
    <message>
        <source>Show me: the whole solution, %1 moves. Space pauses, the arrows step, T takes over.</source>
        <translation>Montre-moi&#xa0;: la solution entière, %1 coups. Espace met en pause, les flèches avancent pas à pas, T reprend la main.</translation>
    </message>
    <message>
        <source>Watching the recording will restart your level. Do you wish to continue?</source>
        <translation>Regarder l&apos;enregistrement va recommencer votre niveau. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Watching the level&apos;s recording. Space pauses, the arrows step, T takes over.</source>
        <translation>Lecture de l&apos;enregistrement du niveau. Espace met en pause, les flèches avancent pas à pas, T reprend la main.</translation>
    </message>
    <message>
        <source>This game has no history to replay: it was saved without one.</source>
        <translation>Cette partie n&apos;a pas d&apos;historique à rejouer&#xa0;: elle a été sauvegardée sans.</translation>
    </message>
    <message>
        <source>No move has been played since the level&apos;s start.</source>
        <translation>Aucun coup n&apos;a été joué depuis le début du niveau.</translation>
    </message>
    <message>
        <source>Watching this game&apos;s history from the level&apos;s start. Space pauses, the arrows step, T takes over.</source>
        <translation>Relecture de l&apos;historique de cette partie depuis le début du niveau. Espace met en pause, les flèches avancent pas à pas, T reprend la main.</translation>
    </message>
</context>
<context>
    <name>kelvory::frmHelp</name>
    <message>
        <source>Kelvory Help</source>
        <translation>Aide de Kelvory</translation>
    </message>
    <message>
        <source>Rules of the Game:
------------------

The object of the game is to destroy every copy of Windows on the playing field. A level is won as soon as no copy of Windows is left. It is lost when copies of Windows remain but there is no boxed computer (frozen or not) or no rival 3.5&quot; diskette left to deal with them.

A copy of Windows that touches a boxed computer on one of its four sides (never diagonally) installs itself on it: both freeze, turn navy blue and can no longer be moved or picked up. A 3.5&quot; diskette with the rival operating system that then touches the frozen computer installs the rival system: every copy of Windows and every diskette touching that computer is destroyed, and the computer turns red and &apos;defrosts&apos;, so that it can be moved again and falls when nothing holds it. A rival diskette that touches a boxed computer before Windows does installs the rival system all the same, and that computer can no longer take Windows.

Everything loose falls until something holds it, Ivo included; frozen computers and copies of Windows stay where they froze. Ivo walks left and right with the arrow keys (a press the other way first turns him around), steps up onto a ledge one cell high or rides an elevator shaft with the up-arrow, and opens a password gate beneath him with the down-arrow. X picks up the item beside him and carries it on his head; X again puts it down beside him. A weak floor breaks as soon as Ivo walks off it or an item is lifted off it.

Watch out for the catches. A pirate touched by a copy of Windows makes an illegal copy of it and becomes a copy of Windows itself. A mouse runs away when you try to pick it up, unless it is cornered. A worm (virus) that touches a rival 3.5&quot; diskette renders it useless: it becomes an old 5.25&quot; diskette, good for little more than standing on and pushing up elevator shafts.
</source>
        <translation>Règles du jeu&#xa0;:
---------------

Le but du jeu est de détruire toutes les copies de Windows du terrain. Un niveau est gagné dès qu&apos;il ne reste plus aucune copie de Windows. Il est perdu quand il reste des copies de Windows mais plus aucun ordinateur emballé (gelé ou non) ou plus aucune disquette rivale 3,5&quot; pour s&apos;en occuper.

Une copie de Windows qui touche un ordinateur emballé sur l&apos;un de ses quatre côtés (jamais en diagonale) s&apos;installe dessus&#xa0;: les deux gèlent, deviennent bleu marine et ne peuvent plus être déplacés ni ramassés. Une disquette 3,5&quot; du système d&apos;exploitation rival qui touche ensuite l&apos;ordinateur gelé installe le système rival&#xa0;: chaque copie de Windows et chaque disquette qui touche cet ordinateur est détruite, et l&apos;ordinateur devient rouge et «&#xa0;dégèle&#xa0;», si bien qu&apos;il peut de nouveau être déplacé et tombe quand rien ne le retient. Une disquette rivale qui touche un ordinateur emballé avant Windows y installe quand même le système rival, et cet ordinateur ne peut plus recevoir Windows.

Tout ce qui est libre tombe jusqu&apos;à ce que quelque chose le retienne, Ivo compris&#xa0;; les ordinateurs gelés et les copies de Windows restent là où ils ont gelé. Ivo marche à gauche et à droite avec les flèches (un appui dans l&apos;autre sens le fait d&apos;abord se retourner), monte sur une marche d&apos;une case ou monte dans une cage d&apos;ascenseur avec la flèche vers le haut, et ouvre une porte à mot de passe sous lui avec la flèche vers le bas. X ramasse l&apos;objet à côté de lui, qu&apos;il porte sur la tête&#xa0;; X de nouveau le pose à côté de lui. Un plancher fragile cède dès qu&apos;Ivo le quitte ou qu&apos;on en soulève un objet.

Attention aux pièges. Un pirate touché par une copie de Windows en fait une copie illégale et devient lui-même une copie de Windows. Une souris s&apos;enfuit quand vous voulez la ramasser, sauf si elle est coincée. Un ver (virus) qui touche une disquette rivale 3,5&quot; la rend inutilisable&#xa0;: elle devient une vieille disquette 5,25&quot;, qui ne sert guère qu&apos;à monter dessus et à la pousser dans les cages d&apos;ascenseur.
</translation>
    </message>
    <message>
        <source>Licensing:
----------

Kelvory is free to share. You may copy it and give it to your friends, as long as you pass it on whole and unchanged, with its levels, pictures, sounds and these help pages, and charge nothing for it.

The levels you make with the level editor are your own, and we would love to see them. Pass the level files (&quot;Kvry&quot;, four digits and &quot;.lev&quot;, from your level folder) on to other players along with the game, and send them to the makers of Kelvory: the best new levels will be included in a future version of the game, with your name as their author.
</source>
        <translation>Licence&#xa0;:
---------

Kelvory se partage librement. Vous pouvez le copier et le donner à vos amis, à condition de le transmettre complet et sans modification, avec ses niveaux, ses images, ses sons et ces pages d&apos;aide, et sans rien demander en échange.

Les niveaux que vous créez avec l&apos;éditeur de niveaux vous appartiennent, et nous aimerions les voir. Transmettez les fichiers de niveau («&#xa0;Kvry&#xa0;», quatre chiffres et «&#xa0;.lev&#xa0;», dans votre dossier de niveaux) à d&apos;autres joueurs avec le jeu, et envoyez-les aux auteurs de Kelvory&#xa0;: les meilleurs nouveaux niveaux entreront dans une future version du jeu, avec votre nom comme auteur.
</translation>
    </message>
    <message>
        <source>Disclaimer:
-----------

Kelvory is provided &quot;as is&quot;, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. In no event shall the makers of Kelvory be liable for any claim, damages or other liability arising from the use of, or the inability to use, this game.

Kelvory is a game. The operating systems, computers, pirates and viruses in it are made up, and no real computer is harmed by playing it.
</source>
        <translation>Garantie&#xa0;:
----------

Kelvory est fourni «&#xa0;tel quel&#xa0;», sans garantie d&apos;aucune sorte, expresse ou implicite, y compris, sans s&apos;y limiter, les garanties de qualité marchande, d&apos;adéquation à un usage particulier et d&apos;absence de contrefaçon. En aucun cas les auteurs de Kelvory ne pourront être tenus responsables d&apos;une réclamation, de dommages ou d&apos;une autre responsabilité découlant de l&apos;utilisation de ce jeu ou de l&apos;impossibilité de l&apos;utiliser.

Kelvory est un jeu. Les systèmes d&apos;exploitation, ordinateurs, pirates et virus qu&apos;il contient sont imaginaires, et aucun vrai ordinateur ne souffre quand on y joue.
</translation>
    </message>
    <message>
        <source>Hints:
------

Each level can come with a hint, and the technical support hotline gives it out. Click the telephone in the game window to call. Its colour tells the level&apos;s skill: green for Beginner, blue for Intermediate, orange for Advanced and red for Expert levels.

Like any support line, it is not always easy to get through. Most of the time the line is busy: try again later. The hotline is open Monday to Friday, 9:00am to 5:00pm by your computer&apos;s clock; outside those hours you may leave a message, but nobody will ever read it. Even during office hours all the operators may be busy: you can hold the line (Retry) as long as you like, but a busy operator never picks up, so hang up (Cancel) and call again.

With a little patience an operator answers and reads you the hint of the level you are playing. A level that came without a hint gets an apology instead.
</source>
        <translation>Indices&#xa0;:
---------

Chaque niveau peut avoir un indice, et la hotline d&apos;assistance technique le donne. Cliquez sur le téléphone dans la fenêtre de jeu pour appeler. Sa couleur indique la difficulté du niveau&#xa0;: vert pour Débutant, bleu pour Intermédiaire, orange pour Avancé et rouge pour Expert.

Comme toute hotline, elle n&apos;est pas toujours facile à joindre. La plupart du temps, la ligne est occupée&#xa0;: rappelez plus tard. La hotline est ouverte du lundi au vendredi, de 9 h à 17 h selon l&apos;horloge de votre ordinateur&#xa0;; en dehors de ces heures, vous pouvez laisser un message, mais personne ne le lira jamais. Même pendant les heures d&apos;ouverture, tous les opérateurs peuvent être occupés&#xa0;: vous pouvez rester en ligne (Réessayer) aussi longtemps que vous voulez, mais un opérateur occupé ne décroche jamais&#xa0;; raccrochez donc (Annuler) et rappelez.

Avec un peu de patience, un opérateur répond et vous lit l&apos;indice du niveau que vous jouez. Un niveau sans indice vous vaut des excuses à la place.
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
        <translation>Éditeur de niveaux&#xa0;:
--------------------

Avec l&apos;éditeur de niveaux, vous dessinez vos propres niveaux sur le même terrain de 15 sur 20 cases que le jeu. Lancez-le avec le bouton Éditeur de la fenêtre de démarrage.

Dessin&#xa0;: cliquez sur un objet de la palette à droite pour le choisir (la ligne d&apos;état sous le terrain nomme votre choix), puis cliquez sur une case du terrain pour la peindre. Pour remplir un rectangle, cliquez sur un coin, puis maintenez Maj et cliquez sur le coin opposé. Le technicien et les portes à mot de passe se peignent case par case, et il n&apos;y a jamais qu&apos;un seul technicien&#xa0;: le peindre ailleurs le déplace. Quand vous peignez une porte à mot de passe, vous donnez sa question et sa réponse (un mot de passe), ou un message que le joueur lira.

Les boutons&#xa0;:
   Flèches&#xa0;: décaler tout le dessin d&apos;une case vers le haut, le bas, la gauche ou la droite&#xa0;; ce qui sort du bord est perdu.
   Grille&#xa0;: afficher ou masquer la grille des cases (la grille n&apos;est pas enregistrée avec le niveau).
   Nouveau&#xa0;: vider le terrain et commencer un nouveau niveau.
   Infos&#xa0;: le titre, l&apos;auteur, l&apos;indice et la difficulté du niveau.
   Enregistrer&#xa0;: enregistrer le niveau&#xa0;; il faut exactement un technicien sur le terrain.
   Charger&#xa0;: charger un niveau existant pour le modifier.
   Aide&#xa0;: cette fenêtre d&apos;aide.
   Quitter&#xa0;: quitter l&apos;éditeur&#xa0;; on vous demande d&apos;abord s&apos;il y a des modifications non enregistrées.
   Tester (T)&#xa0;: jouer le niveau tel qu&apos;il est dessiné, sans l&apos;enregistrer&#xa0;; Q ou Échap vous ramène à l&apos;éditeur, où tout est comme vous l&apos;avez laissé.
   Vérifier (K)&#xa0;: savoir si le niveau peut être résolu, et en combien de coups au moins. La recherche tourne en arrière-plan et Annuler l&apos;arrête. Une solution trouvée peut être jouée pas à pas avec la barre d&apos;espace, et quand vous enregistrez ensuite ce même niveau, elle peut être gardée comme son enregistrement.

Ctrl+Z annule votre dernière modification (une peinture, un rectangle rempli, un décalage, Nouveau ou un changement des textes du niveau), autant de fois que vous voulez&#xa0;; Ctrl+Y ou Ctrl+Maj+Z la refait. Charger ou enregistrer un niveau repart de zéro. Fermer la fenêtre de l&apos;éditeur avec des modifications non enregistrées demande s&apos;il faut les enregistrer.

Fichiers de niveau&#xa0;: chaque niveau est un fichier du dossier de niveaux, nommé «&#xa0;Kvry&#xa0;», puis le numéro du niveau sur quatre chiffres, puis «&#xa0;.lev&#xa0;»&#xa0;: le niveau 1 est Kvry0001.lev et le niveau 12 est Kvry0012.lev. En enregistrant, vous choisissez le numéro et le dossier du niveau&#xa0;; enregistrer par-dessus un niveau existant demande d&apos;abord confirmation. Le jeu joue les niveaux de son dossier dans l&apos;ordre de leurs numéros, et L (charger) dans le jeu choisit n&apos;importe quel niveau, de n&apos;importe quel dossier.
</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Elevator shaft for you and diskettes (use the up-arrow)</source>
        <translation>Cage d&apos;ascenseur pour vous et les disquettes (flèche vers le haut)</translation>
    </message>
    <message>
        <source>Weak floor that breaks when it is crossed.</source>
        <translation>Plancher fragile qui cède quand on le traverse.</translation>
    </message>
    <message>
        <source>Movable boxed computer waiting installation of an O/S.</source>
        <translation>Ordinateur emballé mobile qui attend un système d&apos;exploitation.</translation>
    </message>
    <message>
        <source>Frozen, inmovable computer with Windows installed on it.</source>
        <translation>Ordinateur gelé, immobile, sur lequel Windows est installé.</translation>
    </message>
    <message>
        <source>Movable computer with rival O/S installed. Windows can no longer be installed on it.</source>
        <translation>Ordinateur mobile avec le système rival. Windows ne peut plus s&apos;y installer.</translation>
    </message>
    <message>
        <source>Windows O/S to be destroyed. Install it on a boxed or frozen computer by touching it on one of its 4 sides.  Both will freeze (turn blue) and become inmovable.</source>
        <translation>Windows, à détruire. Installez-le sur un ordinateur emballé ou gelé en le lui faisant toucher sur l&apos;un de ses 4 côtés.  Les deux gèlent (deviennent bleus) et ne bougent plus.</translation>
    </message>
    <message>
        <source>3.5&quot; diskette with rival O/S. Install it on a frozen computer to destroy all copies of Windows touching it. The diskette vanishes &amp; the computer turns red and is movable again.</source>
        <translation>Disquette 3,5&quot; du système rival. Installez-la sur un ordinateur gelé pour détruire toutes les copies de Windows qui le touchent. La disquette disparaît, l&apos;ordinateur devient rouge et peut de nouveau bouger.</translation>
    </message>
    <message>
        <source>Movable 5.25&quot; diskette.</source>
        <translation>Disquette 5,25&quot; mobile.</translation>
    </message>
    <message>
        <source>Mouse - can only be picked up when cornered.</source>
        <translation>Souris - ne se laisse ramasser que coincée dans un coin.</translation>
    </message>
    <message>
        <source>Answer question, read message or give password to get by.</source>
        <translation>Répondez à la question, lisez le message ou donnez le mot de passe pour passer.</translation>
    </message>
    <message>
        <source>Pirate - when touched by Windows, makes illegal copy of it.</source>
        <translation>Pirate - quand Windows le touche, il en fait une copie illégale.</translation>
    </message>
    <message>
        <source>Worm (virus) - renders 3.5&quot; diskettes useless! (becomes 5.25&quot; diskette)</source>
        <translation>Ver (virus) - rend les disquettes 3,5&quot; inutilisables&#xa0;! (elles deviennent des disquettes 5,25&quot;)</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Licensing</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Garantie</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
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
        <translation>Solutions&#xa0;:
-----------

Chaque niveau a une solution, et une solution peut être gardée sous forme d&apos;enregistrement des touches.

L&apos;enregistrement se fait dans le jeu&#xa0;: appuyez sur C au début d&apos;un niveau pour lancer l&apos;enregistrement, puis jouez le niveau jusqu&apos;au bout. Si vous terminez le niveau pendant l&apos;enregistrement, vos touches sont écrites dans le dossier de niveaux, dans un fichier qui porte le nom du niveau&#xa0;: Kvry0001.rec pour le niveau 1, Kvry0012.rec pour le niveau 12, et ainsi de suite. Un nouvel enregistrement du même niveau remplace l&apos;ancien. Appuyer de nouveau sur C avant la fin arrête l&apos;enregistrement et oublie les touches.

Pour regarder un enregistrement, chargez son niveau et appuyez sur K. Chaque appui sur la barre d&apos;espace joue la touche enregistrée suivante&#xa0;; toute autre touche demande s&apos;il faut quitter le mode relecture. Si le titre du niveau a changé depuis l&apos;enregistrement, on vous le demande avant de le rejouer.

Les solutions enregistrées des niveaux fournis n&apos;ont pas été jouées à la main : chacune est la plus courte solution que le solveur du jeu a trouvée en essayant toutes les positions, écrite sous la même forme de fichier avec kelvory-cli solve --rec. Aucun niveau ne peut être terminé en moins de touches. Un enregistrement se transmet comme un fichier, tout comme un niveau. Pour vérifier les enregistrements de tout un dossier de niveaux sans les regarder, lancez

   kelvory-cli verify DOSSIER

qui rejoue l&apos;enregistrement de chaque niveau du dossier et dit s&apos;il le résout encore&#xa0;; avec --optimal, il résout aussi chaque niveau et dit si son enregistrement est l&apos;un des plus courts.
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
        <translation>Voici une courte description des commandes du clavier&#xa0;:
-------------------------------------------------------

   X = prendre ou poser un objet
   U = annuler le dernier coup
   Y = rétablir&#xa0;: reprendre la dernière annulation (aussi Ctrl+Y), pas à pas, aussi loin que
         l&apos;annulation est allée
   R = recommencer le niveau actuel
   N = niveau suivant
   P = niveau précédent
   L = charger un niveau précis
   S = sauvegarder le niveau actuel (chaque niveau a sa propre sauvegarde)
   E = restaurer le niveau actuel
   C = enregistrer les touches pour les rejouer plus tard.  Elles ne sont écrites dans un fichier
         que si vous terminez le niveau pendant l&apos;enregistrement.  Le fichier va dans le dossier
         de niveaux et porte le nom du niveau&#xa0;: Kvry0001.rec pour le niveau 1.
   K = rejouer les touches enregistrées du niveau actuel. Chaque appui sur la barre d&apos;espace
         joue la touche suivante&#xa0;; toute autre touche propose de quitter la relecture.
   H = montre-moi&#xa0;: le coup suivant d&apos;un plus court chemin vers la victoire, joué pour vous.
         Pendant la réflexion, toute touche l&apos;arrête&#xa0;; s&apos;il n&apos;y a plus de chemin, il le dit.
   O = options&#xa0;: son, vitesse de chute, taille du terrain et langue
  &#xa0;? = ouvre l&apos;aide de Kelvory
   Q = quitter le jeu

Le mode relecture&#xa0;: Maj+K montre l&apos;enregistrement du niveau depuis son début, Maj+H la
solution entière de Montre-moi à partir d&apos;ici, Maj+E vos propres coups depuis le début du
niveau jusqu&apos;ici (une partie sauvegardée les garde).  La barre d&apos;espace lance ou met en
pause, les flèches avancent ou reculent d&apos;une touche, Origine et Fin sautent, + et - changent
la vitesse (0,5x à 8x), et T reprend la main&#xa0;: vous continuez à partir de là, les touches
jouées jusqu&apos;ici comptant comme aide (sauf vos propres coups).

La fenêtre&#xa0;: Ctrl+plus et Ctrl+moins agrandissent ou réduisent le terrain, Ctrl+0 lui rend
sa taille normale, et F11 active ou désactive le plein écran.

Vos propres touches&#xa0;: la page Touches des options donne une autre touche à n&apos;importe quelle
commande. Ctrl+Z et Ctrl+Y annulent et rétablissent quelles que soient les touches choisies.

La souris&#xa0;: cliquez sur une case pour y envoyer Ivo (toute touche l&apos;arrête), ou sur l&apos;objet à
côté de lui pour le prendre, ou sur la case à côté de lui pour poser&#xa0;; le bouton droit annule.

Manette&#xa0;: croix ou stick gauche = marcher, A = prendre ou poser, B = annuler, Y = recommencer,
         Start = options, gâchette haute gauche = montre-moi, gâchette haute droite et X =
         terrain plus grand et plus petit&#xa0;; dans un message, A vaut Entrée et B Échap.

Ctrl+C copie le niveau sous forme de texte, à coller dans l&apos;éditeur ou à donner à d&apos;autres.

Vous pouvez aussi cliquer sur l&apos;icône du téléphone pour appeler la hotline technique et obtenir un indice&#xa0;!
</translation>
    </message>
</context>
<context>
    <name>kelvory::frmIntro</name>
    <message>
        <source>&amp;Play Game</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>Level &amp;Editor</source>
        <translation>É&amp;diteur</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>&amp;Suite</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>
Ivo is a computer technician.  His network computers keep crashing and freezing-up all the time; so he has decided it&apos;s time to purchase a new operating system to replace Windows across the entire network.
Your job is to help Ivo destroy all copies of Windows before they destroy all the computers.  The only way to destroy a copy of Windows is to install it on a computer and then install the rival operating system on the now-frozen computer. This will destroy Windows and &apos;defrost&apos; the computer.  But watch out for pirates that make illegal copies of Windows and viruses that render the rival O/S diskette useless!  Computers can be fun, but also frustrating ... so beware!</source>
        <translation>
Ivo est technicien informatique.  Les ordinateurs de son réseau plantent et se figent sans arrêt&#xa0;; il a donc décidé d&apos;acheter un nouveau système d&apos;exploitation pour remplacer Windows dans tout le réseau.
Votre mission&#xa0;: aider Ivo à détruire toutes les copies de Windows avant qu&apos;elles ne détruisent tous les ordinateurs.  La seule façon de détruire une copie de Windows est de l&apos;installer sur un ordinateur, puis d&apos;installer le système rival sur l&apos;ordinateur désormais gelé. Cela détruit Windows et «&#xa0;dégèle&#xa0;» l&apos;ordinateur.  Mais méfiez-vous des pirates qui font des copies illégales de Windows et des virus qui rendent inutilisable la disquette du système rival&#xa0;!  L&apos;informatique peut être amusante, mais aussi frustrante ... alors prudence&#xa0;!</translation>
    </message>
    <message>
        <source>
Made a level of your own?

Draw it with the Level Editor, save it, and share it: every level is one small file in your level folder, named Kvry, four digits and .lev.

Pass your best levels on to the makers of Kelvory, and they may find a place in the next version of the game!</source>
        <translation>
Vous avez créé votre propre niveau&#xa0;?

Dessinez-le avec l&apos;éditeur de niveaux, enregistrez-le et partagez-le&#xa0;: chaque niveau est un petit fichier de votre dossier de niveaux, nommé Kvry, quatre chiffres et .lev.

Envoyez vos meilleurs niveaux aux auteurs de Kelvory&#xa0;: ils trouveront peut-être leur place dans la prochaine version du jeu&#xa0;!</translation>
    </message>
    <message>
        <source>
A few notices before you play:

•  Press ? in the game at any time for the rules, the commands and a picture of every object.
•  U undoes your last moves, R restarts the level, and S keeps your progress on a level so that E can bring it back.
•  Stuck?  Click the telephone to call the technical support hotline for a hint ... if you can get through.
•  Press C to record your keystrokes: finish the level while recording and K plays your solution back later.</source>
        <translation>
Quelques conseils avant de jouer&#xa0;:

•  Appuyez à tout moment sur&#xa0;? dans le jeu pour voir les règles, les commandes et une image de chaque objet.
•  U annule vos derniers coups, R recommence le niveau, et S garde votre progression dans un niveau pour que E la retrouve.
•  Bloqué&#xa0;?  Cliquez sur le téléphone pour appeler la hotline d&apos;assistance technique et obtenir un indice ... si vous arrivez à la joindre.
•  Appuyez sur C pour enregistrer vos touches&#xa0;: terminez le niveau pendant l&apos;enregistrement et K rejouera votre solution plus tard.</translation>
    </message>
    <message>
        <source>
Kelvory is free to share.

Copy it and give it to your friends, whole and unchanged.

It comes with no warranty of any kind: see the Disclaimer page of the help window.

Thank you for playing!</source>
        <translation>
Kelvory se partage librement.

Copiez-le et donnez-le à vos amis, complet et sans modification.

Il est fourni sans aucune garantie&#xa0;: voyez la page Garantie de la fenêtre d&apos;aide.

Merci de jouer&#xa0;!</translation>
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
        <translation>Indiquez le nom et la valeur d&apos;un code ...</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>kelvory::frmLevelInfo</name>
    <message>
        <source>Descriptive Title for Level</source>
        <translation>Titre descriptif du niveau</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur&#xa0;:</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Indice&#xa0;:</translation>
    </message>
    <message>
        <source>Lock Level</source>
        <translation>Verrouiller le niveau</translation>
    </message>
    <message>
        <source>Level Number:</source>
        <translation>Numéro&#xa0;:</translation>
    </message>
    <message>
        <source>Skill Level:</source>
        <translation>Difficulté&#xa0;:</translation>
    </message>
    <message>
        <source>Save in Level Folder:</source>
        <translation>Dossier de niveaux&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 Level Information</source>
        <translation>%1 - Informations sur le niveau</translation>
    </message>
</context>
<context>
    <name>kelvory::frmLevelLoad</name>
    <message>
        <source>Change Folder:</source>
        <translation>Changer de dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Skill Level Filter:</source>
        <translation>Difficulté&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Load Level</source>
        <translation>&amp;Charger le niveau</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>The selected level as it is saved</source>
        <translation>Le niveau choisi, tel qu&apos;il est enregistré</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Load %1 Level</source>
        <translation>Charger un niveau %1</translation>
    </message>
    <message>
        <source>✓ best %1</source>
        <translation>✓ record %1</translation>
    </message>
    <message>
        <source>Completed; your best is 1 move</source>
        <translation>Réussi&#xa0;; votre record est de 1 coup</translation>
    </message>
    <message>
        <source>Completed; your best is %1 moves</source>
        <translation>Réussi&#xa0;; votre record est de %1 coups</translation>
    </message>
    <message>
        <source>par %1</source>
        <translation>par %1</translation>
    </message>
    <message>
        <source> · par %1</source>
        <translation> · par %1</translation>
    </message>
    <message>
        <source>Par: </source>
        <translation>Par&#xa0;: </translation>
    </message>
    <message>
        <source>; par: </source>
        <translation>&#xa0;; par&#xa0;: </translation>
    </message>
    <message>
        <source>its shortest solution takes 1 move</source>
        <translation>sa solution la plus courte demande 1 coup</translation>
    </message>
    <message>
        <source>its shortest solution takes %1 moves</source>
        <translation>sa solution la plus courte demande %1 coups</translation>
    </message>
    <message>
        <source>The selected level as play starts it</source>
        <translation>Le niveau choisi tel que la partie commence</translation>
    </message>
    <message>
        <source>&amp;Import pack...</source>
        <translation>&amp;Importer un paquet…</translation>
    </message>
    <message>
        <source>Add the level folder of a level pack (.kelvory) to your levels</source>
        <translation>Ajouter à vos niveaux le dossier de niveaux d&apos;un paquet (.kelvory)</translation>
    </message>
    <message>
        <source>E&amp;xport folder...</source>
        <translation>E&amp;xporter le dossier…</translation>
    </message>
    <message>
        <source>Write the shown level folder as one level pack file to give to others</source>
        <translation>Écrire le dossier de niveaux affiché dans un seul fichier de paquet à donner à d&apos;autres</translation>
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
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>You have destroyed all copies of Windows and saved the Network.</source>
        <translation>Vous avez détruit toutes les copies de Windows et sauvé le réseau.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
</context>
<context>
    <name>kelvory::frmOptions</name>
    <message>
        <source>Kelvory Options</source>
        <translation>Options de Kelvory</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Jouer les sons</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Instantanée</translation>
    </message>
    <message>
        <source> pixels per cell</source>
        <translation> pixels par case</translation>
    </message>
    <message>
        <source>Ctrl+plus, Ctrl+minus and Ctrl+0 change it in the game window too</source>
        <translation>Ctrl+plus, Ctrl+moins et Ctrl+0 la changent aussi dans la fenêtre de jeu</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>A new language shows after a restart of Kelvory.</source>
        <translation>Une nouvelle langue apparaît après un redémarrage de Kelvory.</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Son&#xa0;:</translation>
    </message>
    <message>
        <source>Falling speed:</source>
        <translation>Vitesse de chute&#xa0;:</translation>
    </message>
    <message>
        <source>Board size:</source>
        <translation>Taille du terrain&#xa0;:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>This screen holds up to %1 pixels per cell.</source>
        <translation>Cet écran permet au plus %1 pixels par case.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>kelvory::frmQandA</name>
    <message>
        <source>Question:</source>
        <translation>Question&#xa0;:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Réponse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
</TS>
