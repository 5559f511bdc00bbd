<?php
// Visitor texts in German.
// Keys, plural categories and placeholders as in en.php.
return [
    'page_title' => 'Umfrage',
    'no_such_poll' => 'Diese Umfrage gibt es nicht.',
    'poll_unavailable' => 'Die Umfrage kann gerade nicht angezeigt werden. Bitte versuchen Sie es später noch einmal.',
    'results_unavailable' => 'Die Ergebnisse können gerade nicht angezeigt werden.'
        . ' Bitte versuchen Sie es später noch einmal.',
    'vote_button' => 'Abstimmen',
    'choose_answer' => 'Antwort auswählen',
    'no_answers' => 'Diese Umfrage hat noch keine Antworten.',
    'view_results' => 'Ergebnisse ansehen',
    'current_results' => 'Aktueller Stand',
    'pick_one' => 'Bitte wählen Sie eine Antwort aus.',
    'pick_some' => 'Bitte wählen Sie mindestens eine Antwort aus.',
    'refused_origin' => 'Ihre Stimme wurde nicht gezählt, weil sie von einer anderen Seite gesendet wurde.'
        . ' Bitte stimmen Sie hier ab.',
    'refused_form' => 'Dieses Formular war abgelaufen, deshalb wurde Ihre Stimme nicht gezählt.'
        . ' Bitte stimmen Sie noch einmal ab.',
    'work_needed' => 'Zum Abstimmen ist hier gerade JavaScript nötig, weil aus Ihrem Netzwerk sehr viele Stimmen eingehen.'
        . ' Bitte schalten Sie JavaScript ein oder versuchen Sie es später noch einmal.',
    'work_again' => 'Bitte wählen Sie Ihre Antwort und stimmen Sie noch einmal ab.',
    'thanks' => 'Vielen Dank für Ihre Stimme.',
    'already_voted' => 'Sie haben bei dieser Umfrage bereits abgestimmt.',
    'vote_not_counted' => 'Ihre Stimme konnte gerade nicht gezählt werden. Bitte versuchen Sie es gleich noch einmal.',
    'code_label' => 'Abstimmungscode',
    'code_missing' => 'Bei dieser Umfrage kann nur mit einem Abstimmungscode abgestimmt werden. Bitte geben Sie Ihren Code ein.',
    'code_unknown' => 'Dieser Abstimmungscode gilt nicht für diese Umfrage, daher wurde Ihre Stimme nicht gezählt. Bitte prüfen Sie den Code und stimmen Sie noch einmal ab.',
    'code_used' => 'Dieser Abstimmungscode wurde bereits verwendet, daher wurde Ihre Stimme nicht gezählt.',
    'poll_closed' => 'Diese Umfrage ist geschlossen.',
    'voting_ended' => 'Die Abstimmung ist beendet.',
    'poll_changed' => 'Die Umfrage wurde geändert; Ihre Stimme wurde nicht gezählt.',
    'opens_on' => 'Die Abstimmung beginnt am %1$s (%2$s).',
    'votes' => ['one' => '%s Stimme', 'other' => '%s Stimmen'],
    'votes_share' => '%1$s (%2$s)',
    'total_votes' => 'Stimmen insgesamt: %s',
    'total_voters' => 'Teilnehmende: %s',
    'results_private' => 'Die Ergebnisse dieser Umfrage sind nicht öffentlich.',
    'back_to_poll' => 'Zurück zur Umfrage',
];
