<?php
// Visitor texts in Polish.
// Keys, plural categories and placeholders as in en.php.
return [
    'page_title' => 'Ankieta',
    'no_such_poll' => 'Ta ankieta nie istnieje.',
    'poll_unavailable' => 'Nie można teraz wyświetlić ankiety. Spróbuj ponownie później.',
    'results_unavailable' => 'Nie można teraz wyświetlić wyników. Spróbuj ponownie później.',
    'vote_button' => 'Głosuj',
    'choose_answer' => 'Wybierz odpowiedź',
    'no_answers' => 'Ta ankieta nie ma jeszcze odpowiedzi.',
    'view_results' => 'Zobacz wyniki',
    'current_results' => 'Aktualne wyniki',
    'pick_one' => 'Wybierz odpowiedź.',
    'pick_some' => 'Wybierz co najmniej jedną odpowiedź.',
    'refused_origin' => 'Twój głos nie został policzony, ponieważ wysłano go z innej strony. Zagłosuj tutaj.',
    'refused_form' => 'Ten formularz wygasł, więc Twój głos nie został policzony. Zagłosuj ponownie.',
    'work_needed' => 'Do głosowania potrzebny jest teraz JavaScript, ponieważ z Twojej sieci napływa bardzo wiele głosów.'
        . ' Włącz JavaScript lub spróbuj ponownie później.',
    'work_again' => 'Wybierz odpowiedź i zagłosuj ponownie.',
    'thanks' => 'Dziękujemy za oddanie głosu.',
    'already_voted' => 'Twój głos w tej ankiecie został już oddany.',
    'vote_not_counted' => 'Nie udało się teraz policzyć Twojego głosu. Spróbuj ponownie za chwilę.',
    'poll_closed' => 'Ta ankieta jest zamknięta.',
    'voting_ended' => 'Głosowanie zostało zakończone.',
    'poll_changed' => 'Ankieta została zmieniona, więc Twój głos nie został policzony.',
    'opens_on' => 'Głosowanie rozpocznie się %1$s (%2$s).',
    'votes' => ['one' => '%s głos', 'few' => '%s głosy', 'many' => '%s głosów', 'other' => '%s głosu'],
    'votes_share' => '%1$s (%2$s)',
    'total_votes' => 'Głosów łącznie: %s',
    'total_voters' => 'Liczba głosujących: %s',
    'results_private' => 'Wyniki tej ankiety nie są publiczne.',
    'back_to_poll' => 'Wróć do ankiety',
];
