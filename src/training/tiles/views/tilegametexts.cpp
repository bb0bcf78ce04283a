// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/tiles/views/tilegametexts.h"

#include "base/languagetexts.h"

namespace kalventor::training::tiles {

namespace {

using base::LanguageTexts;

// Each table gives its seven texts in the order of the language letters E, F, D, I, S, P, M,
// English first; a text added to one language must be added to all seven.
constexpr LanguageTexts tCaption{
    "Quadrillo, the Mahjong for the Morse code",  "Quadrillo, le Mah-jong pour le code Morse",
    "Quadrillo, das Mahjong für den Morsecode",   "Quadrillo, il Mahjong per il codice Morse",
    "Quadrillo, el Mahjong para el código Morse", "Quadrillo, o Mahjong para o código Morse",
    "Quadrillo, a Mahjong a Morse-kódhoz"};
// The menu item that deals a new game, stored as newGame.
constexpr LanguageTexts tNewGame{"New game",      "Nouvelle partie", "Neues Spiel", "Nuova partita",
                                 "Nueva partida", "Novo jogo",       "Új játék"};
// The menu item that starts the current deal again, stored as restart.
constexpr LanguageTexts tRestart{"Restart this game",         "Recommencer cette partie",
                                 "Dieses Spiel neu beginnen", "Ricomincia questa partita",
                                 "Reiniciar esta partida",    "Recomeçar este jogo",
                                 "A játék újrakezdése"};
constexpr LanguageTexts tSolve{"Solve this game",       "Résoudre cette partie",
                               "Dieses Spiel lösen",    "Risolvi questa partita",
                               "Resolver esta partida", "Resolver este jogo",
                               "A játék megoldása"};
// The menu item asking for a hint, stored as suggestion.
constexpr LanguageTexts tSuggestion{"Suggestion", "Conseil",  "Tipp",  "Suggerimento",
                                    "Sugerencia", "Sugestão", "Tanács"};
constexpr LanguageTexts tBackgroundColour{"Background color", "Couleur de fond", "Hintergrundfarbe",
                                          "Colore di sfondo", "Color de fondo",  "Cor de fundo",
                                          "Háttérszín"};
constexpr LanguageTexts tStatistics{"Statistics",   "Statistiques", "Statistik",  "Statistiche",
                                    "Estadísticas", "Estatísticas", "Statisztika"};
// The statistics texts end in " = " so the count can follow directly.
constexpr LanguageTexts tGamesPlayed{
    "Number of games played = ",    "Nombre de parties jouées = ",   "Anzahl gespielter Spiele = ",
    "Numero di partite giocate = ", "Número de partidas jugadas = ", "Número de jogos jogados = ",
    "Lejátszott játékok száma = "};
constexpr LanguageTexts tGamesWon{
    "Number of games won = ",     "Nombre de parties gagnées = ",  "Anzahl gewonnener Spiele = ",
    "Numero di partite vinte = ", "Número de partidas ganadas = ", "Número de jogos ganhos = ",
    "Megnyert játékok száma = "};
constexpr LanguageTexts tSuccessRate{
    "Success rate = ",  "Taux de réussite = ", "Erfolgsquote = ",     "Percentuale di successo = ",
    "Tasa de éxito = ", "Taxa de sucesso = ",  "Sikerességi arány = "};
// The statistics reset, stored as reset; it sets the counts back to zero.
constexpr LanguageTexts tReset{"Reset",        "Remise à zéro", "Zurücksetzen", "Azzera",
                               "Poner a cero", "Repor a zero",  "Nullázás"};
constexpr LanguageTexts tCloseWindow{"Close",  "Fermer", "Schließen", "Chiudi",
                                     "Cerrar", "Fechar", "Bezárás"};
// The end message of a won game, stored as won.
constexpr LanguageTexts tWon{"Bravo!",  "Bravo !", "Bravo!", "Bravo!",
                             "¡Bravo!", "Bravo!",  "Bravó!"};
// The end message when no pair can be taken off, stored as stuck.
constexpr LanguageTexts tStuck{"No more tiles to clear!",         "Plus de tuiles à enlever !",
                               "Keine Steine mehr zu entfernen!", "Nessuna tessera da togliere!",
                               "¡No quedan fichas por quitar!",   "Não há mais peças para retirar!",
                               "Nincs több levehető lapka!"};

} // namespace

// The braces fill TileGameTexts' fields in the order they are declared, so each table must sit in
// its field's slot. All the fields are QString, so swapping two tables would still compile and
// show the wrong texts. Every call builds a fresh set of texts from the constexpr tables.
TileGameTexts TileGameTexts::forLanguage(QChar language) {
    return {tCaption.in(language),     tNewGame.in(language),     tRestart.in(language),
            tSolve.in(language),       tSuggestion.in(language),  tBackgroundColour.in(language),
            tStatistics.in(language),  tGamesPlayed.in(language), tGamesWon.in(language),
            tSuccessRate.in(language), tReset.in(language),       tCloseWindow.in(language),
            tWon.in(language),         tStuck.in(language)};
}

} // namespace kalventor::training::tiles
