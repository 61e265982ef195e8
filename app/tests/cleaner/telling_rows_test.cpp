#include <gtest/gtest.h>

#include "l10n/catalogue_fixture.h"

namespace zt::app {
namespace {

using testing::catalogue;
using testing::kLanguages;
using testing::Message;
using testing::SixTexts;

struct Row {
  const char* name;
  Message message;
  SixTexts expected;
};

class CleanerTellingRows : public ::testing::TestWithParam<Row> {};

TEST_P(CleanerTellingRows, ReadAsWrittenInEveryLanguage) {
  const Row& row = GetParam();
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const auto l10n = catalogue(kLanguages[i]);
    EXPECT_EQ(row.message(*l10n), QString::fromUtf16(row.expected[i])) << row.name << " in " << kLanguages[i];
  }
}

const QString kSize = QStringLiteral("1.2 GB");
const QString kMacos = QStringLiteral("macos");
const QString kLinux = QStringLiteral("linux");

// clang-format off
const Row kRows[] = {
    {"toastScanFound_1", [](auto& l) { return l.cleaner_toastScanFound(kSize, 1); },
     {u"Scan complete: 1.2 GB junk found in 1 file", u"Scan abgeschlossen: 1.2 GB Junk in 1 Datei gefunden",
      u"Análisis completado: 1.2 GB de basura en 1 archivo", u"Analyse terminée : 1.2 GB de fichiers inutiles dans 1 fichier",
      u"Scan voltooid: 1.2 GB rommel gevonden in 1 bestand", u"Análise concluída: 1.2 GB de lixo em 1 ficheiro"}},
    {"toastScanFound_0", [](auto& l) { return l.cleaner_toastScanFound(kSize, 0); },
     {u"Scan complete: 1.2 GB junk found in 0 files", u"Scan abgeschlossen: 1.2 GB Junk in 0 Dateien gefunden",
      u"Análisis completado: 1.2 GB de basura en 0 archivos", u"Analyse terminée : 1.2 GB de fichiers inutiles dans 0 fichier",
      u"Scan voltooid: 1.2 GB rommel gevonden in 0 bestanden", u"Análise concluída: 1.2 GB de lixo em 0 ficheiros"}},
    {"toastCleanPartial_3", [](auto& l) { return l.cleaner_toastCleanPartial(kSize, 3); },
     {u"Cleaned 1.2 GB; 3 files failed", u"1.2 GB bereinigt; 3 Dateien fehlgeschlagen", u"Se limpiaron 1.2 GB; fallaron 3 archivos",
      u"1.2 GB nettoyés ; échec pour 3 fichiers", u"1.2 GB opgeschoond; 3 bestanden mislukt", u"1.2 GB limpos; 3 ficheiros falharam"}},
    {"stoppedSummary_0", [](auto& l) { return l.cleanerStoppedSummary(kSize, 0); },
     {u"Stopped after cleaning 1.2 GB across 0 files", u"Gestoppt, nachdem 1.2 GB in 0 Dateien bereinigt wurden",
      u"Detenido tras limpiar 1.2 GB en 0 archivos", u"Arrêté après avoir nettoyé 1.2 GB dans 0 fichier",
      u"Gestopt na het opruimen van 1.2 GB in 0 bestanden", u"Parado depois de limpar 1.2 GB em 0 ficheiro"}},
    {"scanningCategory", [](auto& l) { return l.cleaner_scanningCategory(QStringLiteral("X")); },
     {u"Scanning X...", u"Wird gescannt: X...", u"Analizando X...", u"Analyse en cours : X...", u"X scannen...", u"A analisar X..."}},
    {"filesNotDeleted_1", [](auto& l) { return l.cleaner_filesNotDeleted(1); },
     {u"1 file could not be deleted", u"1 Datei konnte nicht gelöscht werden", u"No se pudo eliminar 1 archivo",
      u"1 fichier n’a pas pu être supprimé", u"1 bestand kon niet worden verwijderd", u"Não foi possível eliminar 1 ficheiro"}},
    {"confirmTitle", [](auto& l) { return l.cleaner_confirmTitle(kSize); },
     {u"Clean 1.2 GB of junk?", u"1.2 GB Datenmüll bereinigen?", u"¿Limpiar 1.2 GB de basura?",
      u"Nettoyer 1.2 GB de fichiers inutiles ?", u"1.2 GB aan rommel opruimen?", u"Limpar 1.2 GB de lixo?"}},
    {"fileCount_0", [](auto& l) { return l.cleaner_fileCount(0); },
     {u"0 files", u"0 Dateien", u"0 archivos", u"0 fichier", u"0 bestanden", u"0 ficheiros"}},
    {"browsersConfirmBody_2", [](auto& l) { return l.cleaner_browsersConfirmBody(2, kSize); },
     {u"2 items (1.2 GB) will be removed the way Settings > Scanning says: to the Trash or Recycle Bin, or permanently.\n\nA browser that is open is left untouched: close it first.",
      u"2 Elemente (1.2 GB) werden so entfernt, wie es Einstellungen > Scannen vorgibt: in den Papierkorb oder endgültig.\n\nEin geöffneter Browser bleibt unberührt: Schließen Sie ihn vorher.",
      u"2 elementos (1.2 GB) se eliminarán como indica Ajustes > Análisis: a la Papelera o de forma definitiva.\n\nUn navegador abierto no se toca: ciérralo antes.",
      u"2 éléments seront retirés (1.2 GB) comme l’indique Paramètres > Analyse : vers la Corbeille ou définitivement.\n\nUn navigateur ouvert n’est pas touché : fermez-le d’abord.",
      u"2 items worden (1.2 GB) verwijderd zoals Instellingen > Scannen aangeeft: naar de prullenbak of definitief.\n\nEen geopende browser blijft onaangeroerd: sluit hem eerst.",
      u"2 itens (1.2 GB) serão removidos como indica Definições > Análise: para o Lixo ou de forma definitiva.\n\nUm navegador aberto não é tocado: feche-o primeiro."}},
    {"browsersCleanFailed_1", [](auto& l) { return l.cleaner_browsersCleanFailed(1); },
     {u"1 item could not be fully cleaned. The Tarvo log names each path.",
      u"1 Element konnte nicht vollständig bereinigt werden. Das Tarvo-Protokoll nennt jeden Pfad.",
      u"1 elemento no se pudo limpiar por completo. El registro de Tarvo indica cada ruta.",
      u"1 élément n’a pas pu être nettoyé entièrement. Le journal de Tarvo indique chaque chemin.",
      u"1 item kon niet volledig worden opgeschoond. Het Tarvo-logboek noemt elk pad.",
      u"1 item não pôde ser limpos por completo. O registo do Tarvo indica cada caminho."}},
    {"browserSelectedCount_1", [](auto& l) { return l.cleaner_browserSelectedCount(1); },
     {u"1 selected", u"1 ausgewählt", u"1 seleccionado", u"1 sélectionné", u"1 geselecteerd", u"1 selecionado"}},
    {"browsersRefusedRunning", [](auto& l) { return l.cleaner_browsersRefusedRunning(QStringLiteral("Firefox, Chrome")); },
     {u"Left untouched because the browser is open: Firefox, Chrome. Close it and clean again.",
      u"Unberührt, weil der Browser geöffnet ist: Firefox, Chrome. Schließen Sie ihn und bereinigen Sie erneut.",
      u"Sin tocar porque el navegador está abierto: Firefox, Chrome. Ciérralo y vuelve a limpiar.",
      u"Laissé intact parce que le navigateur est ouvert : Firefox, Chrome. Fermez-le et relancez le nettoyage.",
      u"Onaangeroerd omdat de browser geopend is: Firefox, Chrome. Sluit hem en schoon opnieuw op.",
      u"Não tocado porque o navegador está aberto: Firefox, Chrome. Feche-o e volte a limpar."}},
    {"browsersCleaned_0", [](auto& l) { return l.cleaner_browsersCleaned(0, kSize); },
     {u"Cleaned 0 items, 1.2 GB freed", u"0 Elemente bereinigt, 1.2 GB freigegeben", u"0 elementos limpiados, 1.2 GB liberados",
      u"0 élément nettoyé, 1.2 GB libérés", u"0 items opgeschoond, 1.2 GB vrijgemaakt", u"0 itens limpos, 1.2 GB libertados"}},
    {"projectsIdleChoice_1", [](auto& l) { return l.cleaner_projectsIdleChoice(1); },
     {u"Untouched for 1 day", u"Seit 1 Tag unberührt", u"Sin tocar desde hace 1 día", u"Inactif depuis 1 jour",
      u"1 dag onaangeroerd", u"Sem alterações há 1 dia"}},
    {"projectsLastChange_0", [](auto& l) { return l.cleaner_projectsLastChange(0); },
     {u"Last change 0 days ago", u"Letzte Änderung vor 0 Tagen", u"Último cambio hace 0 días", u"Dernière modification il y a 0 jour",
      u"Laatste wijziging 0 dagen geleden", u"Última alteração há 0 dia"}},
    {"projectsCleanFailed_2", [](auto& l) { return l.cleaner_projectsCleanFailed(2); },
     {u"2 folders could not be removed; Tarvo's log names each.", u"2 Ordner konnten nicht entfernt werden; das Protokoll von Tarvo nennt jeden.",
      u"No se pudieron quitar 2 carpetas; el registro de Tarvo nombra cada una.", u"2 dossiers n’ont pas pu être retirés ; le journal de Tarvo nomme chacun.",
      u"2 mappen konden niet worden verwijderd; het logboek van Tarvo noemt elke map.", u"Não foi possível remover 2 pastas; o registo do Tarvo indica cada uma."}},
    {"projectsDefaultNote", [](auto& l) { return l.cleaner_projectsDefaultNote(); },
     {u"nothing is selected for you", u"nichts wird für Sie ausgewählt", u"no se selecciona nada por ti",
      u"rien n’est sélectionné à votre place", u"er wordt niets voor je geselecteerd", u"nada é selecionado por si"}},
    {"junkDesc_iCloudEvictable", [](auto& l) { return l.junkDesc_iCloudEvictable(); },
     {u"iCloud evictable", u"iCloud, Download entfernbar", u"iCloud, se puede liberar", u"iCloud, téléchargement supprimable",
      u"iCloud, download verwijderbaar", u"iCloud, transferência removível"}},
    {"junkDesc_goModuleCacheNoCli", [](auto& l) { return l.junkDesc_goModuleCacheNoCli(); },
     {u"Go module cache (removing it needs the go command)", u"Go-Modul-Cache (zum Entfernen wird der Befehl go benötigt)",
      u"Caché de módulos de Go (para eliminarla hace falta el comando go)", u"Cache des modules Go (sa suppression demande la commande go)",
      u"Go-modulecache (verwijderen vraagt de opdracht go)", u"Cache de módulos do Go (removê-la requer o comando go)"}},
    {"junkDesc_androidSystemImage", [](auto& l) { return l.junkDesc_androidSystemImage(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")); },
     {u"Android system image: a (b, c)", u"Android-Systemabbild: a (b, c)", u"Imagen del sistema Android: a (b, c)",
      u"Image système Android : a (b, c)", u"Android-systeemimage: a (b, c)", u"Imagem de sistema Android: a (b, c)"}},
    {"maintEmptyTrash_macos", [](auto& l) { return l.cleaner_maintEmptyTrash(kMacos); },
     {u"Empty Trash", u"Papierkorb leeren", u"Vaciar la Papelera", u"Vider la Corbeille", u"Prullenmand legen", u"Esvaziar o Lixo"}},
    {"maintRebuildLaunchServicesDesc", [](auto& l) { return l.cleaner_maintRebuildLaunchServicesDesc(); },
     {u"Fixes \"Open With\" duplicates", u"Behebt doppelte Einträge in „Öffnen mit“", u"Corrige duplicados en «Abrir con»",
      u"Corrige les doublons dans « Ouvrir avec »", u"Verhelpt dubbele items in \"Open met\"", u"Corrige duplicados em \"Abrir com\""}},
    {"maintTimedOut", [](auto& l) { return l.cleaner_maintTimedOut(QStringLiteral("A"), 5); },
     {u"A did not finish within 5 minutes and was given up on. It may still be running in the background.",
      u"A wurde nicht innerhalb von 5 Minuten fertig, das Warten wurde abgebrochen. Die Aktion läuft möglicherweise im Hintergrund weiter.",
      u"A no terminó en 5 minutos y se dejó de esperar. Es posible que siga ejecutándose en segundo plano.",
      u"A ne s’est pas terminée en 5 minutes et l’attente a été abandonnée. Elle tourne peut-être encore en arrière-plan.",
      u"A was niet binnen 5 minuten klaar en er wordt niet langer op gewacht. De actie loopt mogelijk nog op de achtergrond.",
      u"A não terminou em 5 minutos e a espera foi abandonada. Pode ainda estar a decorrer em segundo plano."}},
    {"maintLastRun_empty", [](auto& l) { return l.cleaner_maintLastRun(QString()); },
     {u"Last: ", u"Zuletzt: ", u"Última vez: ", u"Dernière fois : ", u"Laatst: ", u"Última vez: "}},
    {"maintResult_stillRunning_1", [](auto& l) { return l.maintResult_stillRunning(1); },
     {u"Still running after 1 second. It may still finish in the background.",
      u"Läuft nach 1 Sekunde noch. Die Aktion wird möglicherweise im Hintergrund abgeschlossen.",
      u"Sigue en ejecución después de 1 segundo. Puede terminar en segundo plano.",
      u"Toujours en cours après 1 seconde. L’action peut encore se terminer en arrière-plan.",
      u"Na 1 seconde nog bezig. De actie kan nog op de achtergrond worden voltooid.",
      u"Ainda em execução após 1 segundo. Pode ainda terminar em segundo plano."}},
    {"maintResult_tempItemsSkipped_0", [](auto& l) { return l.maintResult_tempItemsSkipped(0); },
     {u"0 still in use or too recent", u"0 noch in Verwendung oder zu neu", u"0 aún en uso o demasiado recientes",
      u"0 encore utilisé ou trop récent", u"0 nog in gebruik of te recent", u"0 ainda em uso ou demasiado recentes"}},
    {"maintResult_removeFailedDetail", [](auto& l) { return l.maintResult_removeFailedDetail(QStringLiteral("x"), QStringLiteral("y")); },
     {u"Failed to remove x: y", u"x konnte nicht entfernt werden: y", u"No se pudo eliminar x: y",
      u"Impossible de supprimer x : y", u"Kan x niet verwijderen: y", u"Não foi possível remover x: y"}},
    {"maintResult_trashEmptied_linux", [](auto& l) { return l.maintResult_trashEmptied(kLinux); },
     {u"Trash emptied", u"Papierkorb geleert", u"Papelera vaciada", u"Corbeille vidée", u"Prullenbak geleegd", u"Lixo esvaziado"}},
    {"diskResult_unmounted", [](auto& l) { return l.diskResult_unmounted(QStringLiteral("V")); },
     {u"V unmounted and safe to remove", u"V ausgehängt, kann sicher entfernt werden", u"V desmontado, se puede quitar con seguridad",
      u"V démonté, peut être retiré sans risque", u"V losgekoppeld, kan veilig worden verwijderd", u"V desmontado, pode ser removido em segurança"}},
    {"diskResult_volumeInUse", [](auto& l) { return l.diskResult_volumeInUse(QStringLiteral("V"), -2); },
     {u"Could not lock V: a file on it is still open (error -2)",
      u"V konnte nicht gesperrt werden: Eine Datei darauf ist noch geöffnet (Fehler -2)",
      u"No se pudo bloquear V: todavía hay un archivo abierto en ella (error -2)",
      u"Impossible de verrouiller V : un fichier y est encore ouvert (erreur -2)",
      u"V kon niet worden vergrendeld: er is nog een bestand op geopend (fout -2)",
      u"Não foi possível bloquear V: ainda há um ficheiro aberto nela (erro -2)"}},
    {"common_done", [](auto& l) { return l.common_done(); },
     {u"Done", u"Fertig", u"Listo", u"Terminé", u"Klaar", u"Concluído"}},
    {"common_moveToTrash_windows", [](auto& l) { return l.common_moveToTrash(QStringLiteral("windows")); },
     {u"Move to Recycle Bin", u"In den Papierkorb legen", u"Mover a la Papelera de reciclaje", u"Placer dans la Corbeille",
      u"Naar prullenbak verplaatsen", u"Mover para a Reciclagem"}},
    {"toolFailure_badName", [](auto& l) { return l.cleaner_toolFailure(QStringLiteral("badName"), QStringLiteral("docker")); },
     {u"Tarvo does not run this docker command.", u"Tarvo führt diesen docker-Befehl nicht aus.", u"Tarvo no ejecuta este comando de docker.",
      u"Tarvo n’exécute pas cette commande docker.", u"Tarvo voert deze docker-opdracht niet uit.", u"O Tarvo não executa este comando do docker."}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Catalogue, CleanerTellingRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zt::app
