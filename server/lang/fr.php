<?php
// Visitor texts in French; the spaces before : ; ! ? are no-break spaces.
// Keys, plural categories and placeholders as in en.php.
return [
    'page_title' => 'Sondage',
    'no_such_poll' => 'Ce sondage n’existe pas.',
    'poll_unavailable' => 'Le sondage ne peut pas être affiché pour le moment. Veuillez réessayer plus tard.',
    'results_unavailable' => 'Les résultats ne peuvent pas être affichés pour le moment. Veuillez réessayer plus tard.',
    'vote_button' => 'Voter',
    'choose_answer' => 'Choisissez une réponse',
    'no_answers' => 'Ce sondage n’a pas encore de réponses.',
    'view_results' => 'Voir les résultats',
    'current_results' => 'Résultats actuels',
    'pick_one' => 'Veuillez choisir une réponse.',
    'pick_some' => 'Veuillez choisir au moins une réponse.',
    'refused_origin' => 'Votre vote n’a pas été pris en compte, car il a été envoyé depuis une autre page.'
        . ' Veuillez voter ici.',
    'refused_form' => 'Ce formulaire avait expiré, votre vote n’a donc pas été pris en compte.'
        . ' Veuillez voter à nouveau.',
    'work_needed' => 'Pour le moment, JavaScript est nécessaire pour voter ici, car de nombreux votes arrivent de votre réseau.'
        . ' Veuillez activer JavaScript ou réessayer plus tard.',
    'work_again' => 'Veuillez choisir votre réponse et voter à nouveau.',
    'thanks' => 'Merci d’avoir voté.',
    'already_voted' => 'Vous avez déjà participé à ce sondage.',
    'vote_not_counted' => 'Votre vote n’a pas pu être compté pour le moment. Veuillez réessayer dans un instant.',
    'code_label' => 'Code de vote',
    'code_missing' => 'Ce sondage n’accepte que les votes avec un code de vote. Veuillez saisir le vôtre.',
    'code_unknown' => 'Ce code de vote n’est pas valable pour ce sondage, votre vote n’a donc pas été compté. Veuillez vérifier le code et voter à nouveau.',
    'code_used' => 'Ce code de vote a déjà été utilisé, votre vote n’a donc pas été compté.',
    'poll_closed' => 'Ce sondage est clos.',
    'voting_ended' => 'Le vote est terminé.',
    'poll_changed' => 'Le sondage a été modifié ; votre vote n’a pas été pris en compte.',
    'opens_on' => 'Le vote s’ouvrira le %1$s (%2$s).',
    // Not a text: the date with its time as French prose writes it ("le 5 mars 2027 à 15:30").
    'date_pattern' => "d MMMM y 'à' HH:mm",
    'votes' => ['one' => '%s vote', 'many' => '%s de votes', 'other' => '%s votes'],
    'votes_share' => '%1$s (%2$s)',
    'total_votes' => 'Total des votes : %s',
    'total_voters' => 'Participants : %s',
    'results_private' => 'Les résultats de ce sondage ne sont pas publics.',
    'back_to_poll' => 'Retour au sondage',
];
