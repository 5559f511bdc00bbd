<?php
// Visitor texts in Italian.
// Keys, plural categories and placeholders as in en.php.
return [
    'page_title' => 'Sondaggio',
    'no_such_poll' => 'Questo sondaggio non esiste.',
    'poll_unavailable' => 'Al momento non è possibile mostrare il sondaggio. Riprova più tardi.',
    'results_unavailable' => 'Al momento non è possibile mostrare i risultati. Riprova più tardi.',
    'vote_button' => 'Vota',
    'choose_answer' => 'Scegli una risposta',
    'no_answers' => 'Questo sondaggio non ha ancora risposte.',
    'view_results' => 'Vedi i risultati',
    'current_results' => 'Risultati attuali',
    'pick_one' => 'Scegli una risposta.',
    'pick_some' => 'Scegli almeno una risposta.',
    'refused_origin' => 'Il tuo voto non è stato conteggiato perché è stato inviato da un’altra pagina. Vota qui.',
    'refused_form' => 'Il modulo era scaduto, quindi il tuo voto non è stato conteggiato. Vota di nuovo.',
    'work_needed' => 'Per votare qui al momento serve JavaScript, perché dalla tua rete stanno arrivando molti voti.'
        . ' Attiva JavaScript o riprova più tardi.',
    'work_again' => 'Scegli la tua risposta e vota di nuovo.',
    'thanks' => 'Grazie per aver votato.',
    'already_voted' => 'Hai già votato in questo sondaggio.',
    'vote_not_counted' => 'Al momento non è stato possibile conteggiare il tuo voto. Riprova tra un attimo.',
    'poll_closed' => 'Questo sondaggio è chiuso.',
    'voting_ended' => 'La votazione è terminata.',
    'poll_changed' => 'Il sondaggio è cambiato: il tuo voto non è stato conteggiato.',
    'opens_on' => 'La votazione si apre il %1$s (%2$s).',
    'votes' => ['one' => '%s voto', 'many' => '%s di voti', 'other' => '%s voti'],
    'votes_share' => '%1$s (%2$s)',
    'total_votes' => 'Voti totali: %s',
    'total_voters' => 'Votanti: %s',
    'results_private' => 'I risultati di questo sondaggio non sono pubblici.',
    'back_to_poll' => 'Torna al sondaggio',
];
