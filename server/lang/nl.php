<?php
// Visitor texts in Dutch.
// Keys, plural categories and placeholders as in en.php.
return [
    'page_title' => 'Peiling',
    'no_such_poll' => 'Deze peiling bestaat niet.',
    'poll_unavailable' => 'De peiling kan nu niet worden getoond. Probeer het later opnieuw.',
    'results_unavailable' => 'De uitslag kan nu niet worden getoond. Probeer het later opnieuw.',
    'vote_button' => 'Stemmen',
    'choose_answer' => 'Kies een antwoord',
    'no_answers' => 'Deze peiling heeft nog geen antwoorden.',
    'view_results' => 'Uitslag bekijken',
    'current_results' => 'Tussenstand',
    'pick_one' => 'Kies een antwoord.',
    'pick_some' => 'Kies ten minste één antwoord.',
    'refused_origin' => 'Je stem is niet meegeteld, omdat die vanaf een andere pagina is verstuurd. Stem hier.',
    'refused_form' => 'Dit formulier was verlopen, dus je stem is niet meegeteld. Stem opnieuw.',
    'work_needed' => 'Om hier te stemmen is nu JavaScript nodig, omdat er veel stemmen uit je netwerk binnenkomen.'
        . ' Zet JavaScript aan of probeer het later opnieuw.',
    'work_again' => 'Kies je antwoord en stem opnieuw.',
    'thanks' => 'Bedankt voor je stem.',
    'already_voted' => 'Je hebt al gestemd in deze peiling.',
    'vote_not_counted' => 'Je stem kon nu niet worden geteld. Probeer het zo meteen opnieuw.',
    'poll_closed' => 'Deze peiling is gesloten.',
    'voting_ended' => 'De stemming is afgelopen.',
    'poll_changed' => 'De peiling is gewijzigd; je stem is niet meegeteld.',
    'opens_on' => 'De stemming begint op %1$s (%2$s).',
    // Not a text: the date with its time, joined as Dutch writes it ("5 mrt 2027 om 15:30").
    'date_pattern' => "d MMM y 'om' HH:mm",
    'votes' => ['one' => '%s stem', 'other' => '%s stemmen'],
    'votes_share' => '%1$s (%2$s)',
    'total_votes' => 'Totaal aantal stemmen: %s',
    'total_voters' => 'Deelnemers: %s',
    'results_private' => 'De uitslag van deze peiling is niet openbaar.',
    'back_to_poll' => 'Terug naar de peiling',
];
