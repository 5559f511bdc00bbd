<?php
// Visitor texts in Spanish.
// Keys, plural categories and placeholders as in en.php.
return [
    'page_title' => 'Encuesta',
    'no_such_poll' => 'Esta encuesta no existe.',
    'poll_unavailable' => 'No se puede mostrar la encuesta en este momento. Inténtalo de nuevo más tarde.',
    'results_unavailable' => 'No se pueden mostrar los resultados en este momento. Inténtalo de nuevo más tarde.',
    'vote_button' => 'Votar',
    'choose_answer' => 'Elige una respuesta',
    'no_answers' => 'Esta encuesta todavía no tiene respuestas.',
    'view_results' => 'Ver resultados',
    'current_results' => 'Resultados actuales',
    'pick_one' => 'Elige una respuesta.',
    'pick_some' => 'Elige al menos una respuesta.',
    'refused_origin' => 'Tu voto no se ha contado porque se envió desde otra página. Vota aquí.',
    'refused_form' => 'Este formulario había caducado, así que tu voto no se ha contado. Vuelve a votar.',
    'work_needed' => 'Ahora mismo hace falta JavaScript para votar aquí, porque están llegando muchos votos desde tu red.'
        . ' Activa JavaScript o inténtalo de nuevo más tarde.',
    'work_again' => 'Elige tu respuesta y vuelve a votar.',
    'thanks' => '¡Gracias por votar!',
    'already_voted' => 'Ya has votado en esta encuesta.',
    'vote_not_counted' => 'No se ha podido contar tu voto en este momento. Vuelve a intentarlo en un momento.',
    'poll_closed' => 'Esta encuesta está cerrada.',
    'voting_ended' => 'La votación ha terminado.',
    'poll_changed' => 'La encuesta ha cambiado; tu voto no se ha contado.',
    'opens_on' => 'La votación se abre el %1$s (%2$s).',
    'votes' => ['one' => '%s voto', 'many' => '%s de votos', 'other' => '%s votos'],
    'votes_share' => '%1$s (%2$s)',
    'total_votes' => 'Total de votos: %s',
    'total_voters' => 'Participantes: %s',
    'results_private' => 'Los resultados de esta encuesta no son públicos.',
    'back_to_poll' => 'Volver a la encuesta',
];
