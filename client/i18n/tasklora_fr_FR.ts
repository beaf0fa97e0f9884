<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="en">
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message id="fr">
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message id="ar">
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message id="ta">
        <source>Tamazight</source>
        <translation>Tamazight</translation>
    </message>
    <message id="am">
        <source>Tamazight</source>
        <translation>Tamazight</translation>
    </message>
    <message id="dz">
        <source>Algerian Dialect</source>
        <translation>Dialecte algérien</translation>
    </message>
    <message id="hello">
        <source>Hello</source>
        <translation>Bonjour</translation>
    </message>
    <message id="Generic_nationality">
        <source>Nationality</source>
        <translation>Nationalité</translation>
    </message>
    <message id="generic_field_required">
        <source>Field required</source>
        <translation>Champ obligatoire</translation>
    </message>
    <message id="invalid_date_format">
        <source>invalid date format</source>
        <translation>format de date invalide</translation>
    </message>
    <message id="date_out_of_range">
        <source>Date out of range</source>
        <translation>Date hors de la plage autorisée</translation>
    </message>
    <message id="Password_length_error">
        <source>Password must be at least 8 characters long</source>
        <translation>Le mot de passe doit contenir au moins 8 caractères</translation>
    </message>
    <message id="User_username">
        <source>Username</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message id="Login_register_login">
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
    <message id="Login_register_password">
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
    <message id="Login_register_forgotPassword">
        <source>Forgot password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message id="Login_register_firstName">
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message id="Login_register_emailAddress">
        <source>Email address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message id="Invalid_login">
        <source>Invalid login</source>
        <translation>Identifiant invalide</translation>
    </message>
    <message id="Dashboard_Welcome">
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message id="Generic_Cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="Generic_ok">
        <source>OK</source>
        <translation>D'accord</translation>
    </message>
    <message id="Failure_Something_went_wrong">
        <source>Failure Something went wrong</source>
        <translation>Échec : une erreur s'est produite</translation>
    </message>
    <message id="Failure_AuthenticationFailed">
        <source>Authentication Failed</source>
        <translation>Échec de l'authentification</translation>
    </message>
    <message id="Failure_Invalid_AccessToken_RefreshToken">
        <source>Invalid_AccessToken RefreshToken</source>
        <translation>Jeton d'accès ou de rafraîchissement invalide</translation>
    </message>
    <message id="Login_register_enterLoginDetails">
        <source>Enter your login details</source>
        <translation>Saisissez vos identifiants</translation>
    </message>
    <message id="Menu_Main_Home">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="Users_list">
        <source>Users list</source>
        <translation>Liste des utilisateurs</translation>
    </message>
    <message id="Admins_list">
        <source>Administrators list</source>
        <translation>Liste des administrateurs</translation>
    </message>
    <message id="Login_rememberMe">
        <source>Remember me</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message id="EMPTY_EMAIL">
        <source>Empty email</source>
        <translation>E-mail vide</translation>
    </message>
    <message id="All_Users">
        <source>All users</source>
        <translation>Tous les utilisateurs</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="Add">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="Users_Name">
        <source>User name</source>
        <translation>Nom de l'utilisateur</translation>
    </message>
    <message id="Company">
        <source>Company</source>
        <translation>Entreprise</translation>
    </message>
    <message id="Email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="Offer_Ends">
        <source>Offer ends</source>
        <translation>Fin de l'offre</translation>
    </message>
    <message id="My_missions">
        <source>My taskloras</source>
        <translation>Mes missions</translation>
    </message>
    <message id="Menu_Map">
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message id="Add_mission">
        <source>Add tasklora</source>
        <translation>Ajouter une mission</translation>
    </message>
    <message id="Messages">
        <source>Messages</source>
        <translation>Messagerie</translation>
    </message>
    <message id="Menu_Profile">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="Menu_Settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="Menu_Logout">
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message id="Generic_Logs">
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message id="Generic_time">
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message id="Generic_Entity">
        <source>Entity</source>
        <translation>Entité</translation>
    </message>
    <message id="Generic_EntityId">
        <source>Entity ID</source>
        <translation>Identifiant de l'entité</translation>
    </message>
    <message id="Generic_Action_Type">
        <source>Action type</source>
        <translation>Type d'action</translation>
    </message>
    <message id="Admin_Admins_Name">
        <source>Administrator name</source>
        <translation>Nom de l'administrateur</translation>
    </message>
    <message id="Generic_Last_Login">
        <source>Last login</source>
        <translation>Dernière connexion</translation>
    </message>
    <message id="Generic_Date_of_creation">
        <source>Date of creation</source>
        <translation>Date de création</translation>
    </message>
    <message id="Generic_full_name">
        <source>Full name</source>
        <translation>Nom complet</translation>
    </message>
    <message id="account_verification">
        <source>Account verification</source>
        <translation>Vérification du compte</translation>
    </message>
    <message id="participants">
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message id="all_chats">
        <source>All chats</source>
        <translation>Toutes les discussions</translation>
    </message>
    <message id="chat_id">
        <source>Chat ID</source>
        <translation>Identifiant de la discussion</translation>
    </message>
    <message id="poster_name">
        <source>Poster name</source>
        <translation>Nom de l'auteur</translation>
    </message>
    <message id="mission_title">
        <source>Tasklora title</source>
        <translation>Titre de la mission</translation>
    </message>
    <message id="posting_date">
        <source>Posting date</source>
        <translation>Date de publication</translation>
    </message>
    <message id="location">
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message id="Client_menu_need_help">
        <source>Need help</source>
        <translation>Besoin d'aide</translation>
    </message>
    <message id="Client_menu_offer_help">
        <source>Offer help</source>
        <translation>Proposer de l'aide</translation>
    </message>
    <message id="Client_menu_nearby_services">
        <source>Nearby services</source>
        <translation>Services à proximité</translation>
    </message>
    <message id="Client_menu_messages">
        <source>Messages</source>
        <translation>Messagerie</translation>
    </message>
    <message id="Client_menu_settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="Mission_Category">
        <source>Tasklora category</source>
        <translation>Catégorie de la mission</translation>
    </message>
    <message id="Requestor_coins">
        <source>Requester coins</source>
        <translation>Pièces du demandeur</translation>
    </message>
    <message id="Proposal_coins">
        <source>Proposal coins</source>
        <translation>Pièces proposées</translation>
    </message>
    <message id="report_description">
        <source>Report description</source>
        <translation>Description du signalement</translation>
    </message>
    <message id="sign_in_or_create_account">
        <source>Sign in or create an account</source>
        <translation>Connectez-vous ou créez un compte</translation>
    </message>
    <message id="username_required">
        <source>Username is required</source>
        <translation>Le nom d'utilisateur est obligatoire</translation>
    </message>
    <message id="username_start_with_letter">
        <source>Username must start with a letter</source>
        <translation>Le nom d'utilisateur doit commencer par une lettre</translation>
    </message>
    <message id="username_allowed_characters">
        <source>Only letters, numbers, " and ." are allowed (max 16 chars)"</source>
        <translation>Seuls les chiffres, les lettres, « _ » et « . » sont autorisés (16 caractères max.)</translation>
    </message>
    <message id="username">
        <source>User Name</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message id="password_required">
        <source>Password is required</source>
        <translation>Le mot de passe est obligatoire</translation>
    </message>
    <message id="password_min_length">
        <source>Minimum 8 characters</source>
        <translation>8 caractères minimum</translation>
    </message>
    <message id="password_uppercase_required">
        <source>Must contain at least one uppercase letter</source>
        <translation>Doit contenir au moins une lettre majuscule</translation>
    </message>
    <message id="password_lowercase_required">
        <source>Must contain at least one lowercase letter</source>
        <translation>Doit contenir au moins une lettre minuscule</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="reset_password_question">
        <source>Reset password?</source>
        <translation>Réinitialiser le mot de passe ?</translation>
    </message>
    <message id="session_expired_sign_in_again">
        <source>Your session has expired. Please sign in again.</source>
        <translation>Votre session a expiré. Veuillez vous reconnecter.</translation>
    </message>
    <message id="generic_I_Agree_To_Taskloras_Terms">
        <source>I agree to Tasklora's</source>
        <translation>J'accepte les</translation>
    </message>
    <message id="terms_and_conditions">
        <source>Terms and Conditions</source>
        <translation>Conditions générales</translation>
    </message>
    <message id="and">
        <source>and</source>
        <translation>et</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message id="username_taken">
        <source>user name taken</source>
        <translation>nom d'utilisateur déjà pris</translation>
    </message>
    <message id="authentication_error">
        <source>Authentication Error</source>
        <translation>Erreur d'authentification</translation>
    </message>
    <message id="sign_in_or_sign_up">
        <source>Sing in/ Sign up</source>
        <translation>Connexion / Inscription</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message id="connect_with_google">
        <source>Connect with Google</source>
        <translation>Se connecter avec Google</translation>
    </message>
    <message id="enter_new_password">
        <source>Enter your new password</source>
        <translation>Saisissez votre nouveau mot de passe</translation>
    </message>
    <message id="new_password">
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message id="confirm_password_required">
        <source>Confirm password is required</source>
        <translation>La confirmation du mot de passe est obligatoire</translation>
    </message>
    <message id="passwords_do_not_match">
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message id="save_password">
        <source>Save password</source>
        <translation>Enregistrer le mot de passe</translation>
    </message>
    <message id="invalid_or_expired_link">
        <source>Invalid or expired link</source>
        <translation>Lien invalide ou expiré</translation>
    </message>
    <message id="password_updated_successfully">
        <source>Your password has been updated successfully</source>
        <translation>Votre mot de passe a été mis à jour avec succès</translation>
    </message>
    <message id="page_not_found">
        <source>Page Not Found</source>
        <translation>Page introuvable</translation>
    </message>
    <message id="page_does_not_exist">
        <source>The page you are looking for does not exist.</source>
        <translation>La page que vous recherchez n'existe pas.</translation>
    </message>
    <message id="go_back_home">
        <source>Go Back Home</source>
        <translation>Retour à l'accueil</translation>
    </message>
    <message id="enter_valid_email_reset_email">
        <source>Please enter a valid email address to receive a password reset link</source>
        <translation>Veuillez saisir une adresse e-mail valide pour recevoir un lien de réinitialisation du mot de passe</translation>
    </message>
    <message id="send_email">
        <source>Send email</source>
        <translation>Envoyer l'e-mail</translation>
    </message>
    <message id="check_your_email">
        <source>Check your email</source>
        <translation>Consultez vos e-mails</translation>
    </message>
    <message id="email_valid_reset_link_sent">
        <source>Entered email is valid. A reset link has been sent</source>
        <translation>L'adresse e-mail saisie est valide. Un lien de réinitialisation a été envoyé</translation>
    </message>
    <message id="accept_tasklorist">
        <source>Accept tasklorist</source>
        <translation>Accepter le prestataire</translation>
    </message>
    <message id="accepting_tasklorist">
        <source>Accepting tasklorist</source>
        <translation>Acceptation du prestataire</translation>
    </message>
    <message id="drop_mission">
        <source>Drop tasklora</source>
        <translation>Abandonner la mission</translation>
    </message>
    <message id="drop_tasklorist">
        <source>Drop tasklorist</source>
        <translation>Retirer le prestataire</translation>
    </message>
    <message id="unknown_user">
        <source>Unknown user</source>
        <translation>Utilisateur inconnu</translation>
    </message>
    <message id="unknown_mission">
        <source>Unknown tasklora</source>
        <translation>Mission inconnue</translation>
    </message>
    <message id="conversations">
        <source>Conversations</source>
        <translation>Discussions</translation>
    </message>
    <message id="requests">
        <source>Requests</source>
        <translation>Demandes</translation>
    </message>
    <message id="archived">
        <source>Archived</source>
        <translation>Archivées</translation>
    </message>
    <message id="no_messages_yet">
        <source>No messages yet</source>
        <translation>Aucun message pour l'instant</translation>
    </message>
    <message id="title_of_mission">
        <source>Title of the tasklora</source>
        <translation>Titre de la mission</translation>
    </message>
    <message id="no_description">
        <source>No description</source>
        <translation>Aucune description</translation>
    </message>
    <message id="show_more_details">
        <source>Show more details</source>
        <translation>Afficher plus de détails</translation>
    </message>
    <message id="log_in_to_see_more_details">
        <source>Log in to see more details</source>
        <translation>Connectez-vous pour voir plus de détails</translation>
    </message>
    <message id="required_field">
        <source>Required field</source>
        <translation>Champ obligatoire</translation>
    </message>
    <message id="select_location">
        <source>Select a location</source>
        <translation>Sélectionner un emplacement</translation>
    </message>
    <message id="select_language">
        <source>Select a language</source>
        <translation>Choisir une langue</translation>
    </message>
    <message id="failed_add_mission">
        <source>Failed to add tasklora</source>
        <translation>Échec de l'ajout de la mission</translation>
    </message>
    <message id="mission_added_successfully">
        <source>Tasklora added successfully</source>
        <translation>Mission ajoutée avec succès</translation>
    </message>
    <message id="your_mission_added_success">
        <source>Your tasklora has been added successfully</source>
        <translation>Votre mission a été ajoutée avec succès</translation>
    </message>
    <message id="invalid_file">
        <source>Invalid File Selected</source>
        <translation>Fichier sélectionné invalide</translation>
    </message>
    <message id="upload_images_only">
        <source>Please upload images only</source>
        <translation>Veuillez importer uniquement des images</translation>
    </message>
    <message id="error_picking_files">
        <source>Error occurred while picking files</source>
        <translation>Une erreur s'est produite lors de la sélection des fichiers</translation>
    </message>
    <message id="mission_service">
        <source>Tasklora service</source>
        <translation>Service de la mission</translation>
    </message>
    <message id="generic_description">
        <source>Description</source>
        <translation>Descriptif</translation>
    </message>
    <message id="generic_location">
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message id="tap_to_select">
        <source>Tap to select</source>
        <translation>Appuyez pour sélectionner</translation>
    </message>
    <message id="file_dialog_unavailable_title">
        <source>The file chooser cannot open</source>
        <translation>Le sélecteur de fichiers ne peut pas s'ouvrir</translation>
    </message>
    <message id="file_dialog_unavailable_message">
        <source>This computer lacks a part the file chooser needs. Reinstall the application's dependencies, then try again.</source>
        <translation>Il manque sur cet ordinateur un composant dont le sélecteur de fichiers a besoin. Réinstallez les dépendances de l'application, puis réessayez.</translation>
    </message>
    <message id="generic_attachments">
        <source>Attachments</source>
        <translation>Pièces jointes</translation>
    </message>
    <message id="post_mission">
        <source>Post tasklora</source>
        <translation>Publier la mission</translation>
    </message>
    <message id="send_request">
        <source>Send request</source>
        <translation>Envoyer la demande</translation>
    </message>
    <message id="generic_coins">
        <source>Coins</source>
        <translation>Pièces</translation>
    </message>
    <message id="generic_messge">
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message id="proposed_price">
        <source>Proposed price</source>
        <translation>Prix proposé</translation>
    </message>
    <message id="enter_your_price">
        <source>Enter your price</source>
        <translation>Saisissez votre prix</translation>
    </message>
    <message id="generic_price">
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message id="you_will_spend_coins_to_send_request">
        <source>You will spend coins to send this request</source>
        <translation>Vous dépenserez des pièces pour envoyer cette demande</translation>
    </message>
    <message id="rate_your_experience">
        <source>Rate your experience</source>
        <translation>Évaluez votre expérience</translation>
    </message>
    <message id="mission_experience_question">
        <source>How was your experience with this tasklora?</source>
        <translation>Comment s'est passée votre expérience avec cette mission ?</translation>
    </message>
    <message id="feedback_help_text">
        <source>Your feedback helps other users choose with confidence</source>
        <translation>Votre avis aide les autres utilisateurs à choisir en toute confiance</translation>
    </message>
    <message id="your_review">
        <source>Your review</source>
        <translation>Votre avis</translation>
    </message>
    <message id="generic_post">
        <source>Post</source>
        <translation>Publier</translation>
    </message>
    <message id="rate_successfully">
        <source>Rated successfully</source>
        <translation>Évaluation envoyée avec succès</translation>
    </message>
    <message id="mission_updated_successfully">
        <source>Tasklora updated successfully</source>
        <translation>Mission mise à jour avec succès</translation>
    </message>
    <message id="rate_user">
        <source>Rate user</source>
        <translation>Évaluer l'utilisateur</translation>
    </message>
    <message id="failed_to_rate_user">
        <source>Failed to rate user</source>
        <translation>Échec de l'évaluation de l'utilisateur</translation>
    </message>
    <message id="mission_requests">
        <source>Tasklora requests</source>
        <translation>Demandes de la mission</translation>
    </message>
    <message id="mission_details">
        <source>Tasklora details</source>
        <translation>Détails de la mission</translation>
    </message>
    <message id="update_tasklora">
        <source>Update tasklora</source>
        <translation>Mettre à jour la mission</translation>
    </message>
    <message id="update_successfully">
        <source>Updated successfully</source>
        <translation>Mise à jour réussie</translation>
    </message>
    <message id="failed_to_update_tasklora">
        <source>Failed to update the tasklora</source>
        <translation>Échec de la mise à jour de la mission</translation>
    </message>
    <message id="generic_title">
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message id="generic_category">
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message id="generic_status">
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message id="no_request_link_sent">
        <source>No request has been sent yet</source>
        <translation>Aucune demande n'a encore été envoyée</translation>
    </message>
    <message id="no_requests_yet">
        <source>No requests yet</source>
        <translation>Aucune demande pour l'instant</translation>
    </message>
    <message id="sent_on">
        <source>Sent on</source>
        <translation>Envoyée le</translation>
    </message>
    <message id="open_chat">
        <source>Open chat</source>
        <translation>Ouvrir la discussion</translation>
    </message>
    <message id="report_abuse">
        <source>Report abuse</source>
        <translation>Signaler un abus</translation>
    </message>
    <message id="generic_delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="generic_reject">
        <source>Reject</source>
        <translation>Refuser</translation>
    </message>
    <message id="delete_request">
        <source>Delete request</source>
        <translation>Supprimer la demande</translation>
    </message>
    <message id="confirm_delete_request">
        <source>Are you sure you want to delete this request?</source>
        <translation>Voulez-vous vraiment supprimer cette demande ?</translation>
    </message>
    <message id="no_keep_it">
        <source>No, keep it</source>
        <translation>Non, la garder</translation>
    </message>
    <message id="yes_delete">
        <source>Yes, delete</source>
        <translation>Oui, supprimer</translation>
    </message>
    <message id="accept_tasklorer">
        <source>Accept tasklorer</source>
        <translation>Accepter ce prestataire</translation>
    </message>
    <message id="accept_request">
        <source>Accept Request</source>
        <translation>Accepter la demande</translation>
    </message>
    <message id="confirm_accept_request">
        <source>Are you sure you want to accept this request?</source>
        <translation>Voulez-vous vraiment accepter cette demande ?</translation>
    </message>
    <message id="yes_accept">
        <source>Yes, accept</source>
        <translation>Oui, accepter</translation>
    </message>
    <message id="delete_request_link">
        <source>Delete the request</source>
        <translation>Supprimer la demande</translation>
    </message>
    <message id="failed_to_delete_link">
        <source>Failed to delete the link</source>
        <translation>Échec de la suppression du lien</translation>
    </message>
    <message id="accept_request_link">
        <source>Accept the request</source>
        <translation>Accepter la demande</translation>
    </message>
    <message id="failed_to_accept_link">
        <source>Failed to accept the link</source>
        <translation>Échec de l'acceptation du lien</translation>
    </message>
    <message id="active_link_exists_with_user">
        <source>You already have an active request with this user</source>
        <translation>Vous avez déjà une demande active avec cet utilisateur</translation>
    </message>
    <message id="not_enough_coins">
        <source>Not enough coins</source>
        <translation>Pièces insuffisantes</translation>
    </message>
    <message id="not_enough_coins_message">
        <source>You don't have enough coins to send this request. Buy more coins to continue</source>
        <translation>Vous n'avez pas assez de pièces pour envoyer cette demande. Achetez-en davantage pour continuer</translation>
    </message>
    <message id="generic_close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="buy_more_coins">
        <source>Buy more coins</source>
        <translation>Acheter plus de pièces</translation>
    </message>
    <message id="remove_request">
        <source>Remove request</source>
        <translation>Retirer la demande</translation>
    </message>
    <message id="request_rejected">
        <source>Request rejected</source>
        <translation>Demande refusée</translation>
    </message>
    <message id="request_failed">
        <source>Request Failed</source>
        <translation>Échec de la demande</translation>
    </message>
    <message id="request_sent_successfully">
        <source>Request sent successfully</source>
        <translation>Demande envoyée avec succès</translation>
    </message>
    <message id="request_sent_wait_approval">
        <source>Your request has been sent. Please wait for the poster's approval</source>
        <translation>Votre demande a été envoyée. Veuillez attendre l'approbation de l'auteur de la mission</translation>
    </message>
    <message id="request_send_failed">
        <source>We couldn't send your request to the tasklora poster. Please try again later</source>
        <translation>Nous n'avons pas pu envoyer votre demande à l'auteur de la mission. Veuillez réessayer plus tard</translation>
    </message>
    <message id="generic_details">
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message id="delete_tasklora">
        <source>Delete tasklora</source>
        <translation>Supprimer la mission</translation>
    </message>
    <message id="confirm_delete_tasklora">
        <source>Are you sure you want to delete this tasklora?</source>
        <translation>Voulez-vous vraiment supprimer cette mission ?</translation>
    </message>
    <message id="yes_remove">
        <source>Yes, remove</source>
        <translation>Oui, retirer</translation>
    </message>
    <message id="deleted_tasklora">
        <source>Tasklora deleted</source>
        <translation>Mission supprimée</translation>
    </message>
    <message id="drop_tasklora">
        <source>Drop tasklora</source>
        <translation>Abandonner la mission</translation>
    </message>
    <message id="failed_to_delete_tasklora">
        <source>Failed to delete the tasklora</source>
        <translation>Échec de la suppression de la mission</translation>
    </message>
    <message id="no_description_for_tasklora">
        <source>No description for this tasklora</source>
        <translation>Aucune description pour cette mission</translation>
    </message>
    <message id="request_Sent_To_Poster">
        <source>Your request has been sent to the tasklora poster</source>
        <translation>Votre demande a été envoyée à l'auteur de la mission</translation>
    </message>
    <message id="edit_Tasklora">
        <source>Edit tasklora</source>
        <translation>Modifier la mission</translation>
    </message>
    <message id="view_Requests">
        <source>View requests</source>
        <translation>Voir les demandes</translation>
    </message>
    <message id="mission_Deleted_Successfully">
        <source>Tasklora deleted successfully</source>
        <translation>Mission supprimée avec succès</translation>
    </message>
    <message id="no_Taskloras_Yet">
        <source>No taskloras yet</source>
        <translation>Aucune mission pour l'instant</translation>
    </message>
    <message id="no_mission_Created">
        <source>You have not created any tasklora yet</source>
        <translation>Vous n'avez encore créé aucune mission</translation>
    </message>
    <message id="tap_To_Add_First_Tasklora">
        <source>Tap to add your first tasklora</source>
        <translation>Appuyez pour ajouter votre première mission</translation>
    </message>
    <message id="generic_Search_Here">
        <source>Search here</source>
        <translation>Rechercher ici</translation>
    </message>
    <message id="generic_Done">
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message id="no_Notifications">
        <source>No notifications</source>
        <translation>Aucune notification</translation>
    </message>
    <message id="failed_Load_Notifications">
        <source>Failed to load notifications</source>
        <translation>Échec du chargement des notifications</translation>
    </message>
    <message id="generic_Retry">
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message id="mark_All_As_Read">
        <source>Mark all as read</source>
        <translation>Tout marquer comme lu</translation>
    </message>
    <message id="user_Not_Found">
        <source>User not found</source>
        <translation>Utilisateur introuvable</translation>
    </message>
    <message id="generic_Personal_Information">
        <source>Personal information</source>
        <translation>Informations personnelles</translation>
    </message>
    <message id="work_Gallery">
        <source>Work gallery</source>
        <translation>Galerie de réalisations</translation>
    </message>
    <message id="mission_Experience">
        <source>Tasklora experience</source>
        <translation>Expérience des missions</translation>
    </message>
    <message id="completed_Missions">
        <source>Completed taskloras</source>
        <translation>Missions terminées</translation>
    </message>
    <message id="no_Items_In_Gallery">
        <source>No items in the gallery</source>
        <translation>Aucun élément dans la galerie</translation>
    </message>
    <message id="reviews_And_Rating">
        <source>Reviews and rating</source>
        <translation>Avis et évaluation</translation>
    </message>
    <message id="total_Reviews">
        <source>total reviews</source>
        <translation>total des avis</translation>
    </message>
    <message id="no_Reviews_Yet">
        <source>No reviews yet</source>
        <translation>Aucun avis pour l'instant</translation>
    </message>
    <message id="generic_User">
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message id="worked_With_Tasklorist_No_Review">
        <source>You worked with this tasklorist but have not left a review yet</source>
        <translation>Vous avez travaillé avec ce prestataire mais n'avez pas encore laissé d'avis</translation>
    </message>
    <message id="honest_Feedback_Message">
        <source>Your honest feedback helps build trust in the community</source>
        <translation>Votre avis sincère aide à bâtir la confiance dans la communauté</translation>
    </message>
    <message id="rating_Required">
        <source>This rating is required</source>
        <translation>Cette évaluation est obligatoire</translation>
    </message>
    <message id="mission_Poster_Information">
        <source>Tasklora poster information</source>
        <translation>Informations sur l'auteur de la mission</translation>
    </message>
    <message id="about_Me">
        <source>About me</source>
        <translation>À propos de moi</translation>
    </message>
    <message id="generic_Reviews">
        <source>Reviews</source>
        <translation>Avis</translation>
    </message>
    <message id="my_Works">
        <source>My works</source>
        <translation>Mes réalisations</translation>
    </message>
    <message id="cannot_Retrieve_Transaction_ID">
        <source>Cannot retrieve the transaction ID</source>
        <translation>Impossible de récupérer l'identifiant de la transaction</translation>
    </message>
    <message id="transaction_Rejected">
        <source>Transaction rejected</source>
        <translation>Transaction refusée</translation>
    </message>
    <message id="something_Went_Wrong">
        <source>Something went wrong</source>
        <translation>Une erreur s'est produite</translation>
    </message>
    <message id="back_To_Payment_Page">
        <source>Back to the payment page</source>
        <translation>Retour à la page de paiement</translation>
    </message>
    <message id="payment_Issue_Contact_Satim">
        <source>If you have a problem with your payment, contact SATIM</source>
        <translation>En cas de problème avec votre paiement, contactez la SATIM</translation>
    </message>
    <message id="payment_Preparing_Wait">
        <source>Preparing your payment, please wait</source>
        <translation>Préparation de votre paiement, veuillez patienter</translation>
    </message>
    <message id="register_Order_Error">
        <source>Rregister order Error</source>
        <translation>Erreur d'enregistrement de la commande</translation>
    </message>
    <message id="failed_Register_Order">
        <source>Failed to register order</source>
        <translation>Échec de l'enregistrement de la commande</translation>
    </message>
    <message id="choose_A_Plan">
        <source>Choose a plan</source>
        <translation>Choisissez une formule</translation>
    </message>
    <message id="popular_Pack">
        <source>Popular pack</source>
        <translation>Pack populaire</translation>
    </message>
    <message id="generic_Best_Value">
        <source>Best value</source>
        <translation>Meilleur rapport qualité-prix</translation>
    </message>
    <message id="generic_Select_Plan">
        <source>Select plan</source>
        <translation>Choisir cette formule</translation>
    </message>
    <message id="generic_Amount_To_Pay">
        <source>Amount to pay</source>
        <translation>Montant à payer</translation>
    </message>
    <message id="generic_Payment">
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
    <message id="generic_I_Agree_To">
        <source>I agree to</source>
        <translation>J'accepte les</translation>
    </message>
    <message id="generic_Terms_Of_Use">
        <source>Terms of use</source>
        <translation>Conditions d'utilisation</translation>
    </message>
    <message id="generic_Pay">
        <source>Pay</source>
        <translation>Payer</translation>
    </message>
    <message id="generic_Redirecting">
        <source>Redirecting...</source>
        <translation>Redirection...</translation>
    </message>
    <message id="generic_Receipt">
        <source>receipt</source>
        <translation>reçu</translation>
    </message>
    <message id="receipt_Saved_At">
        <source>Receipt saved at</source>
        <translation>Reçu enregistré dans</translation>
    </message>
    <message id="failed_To_Download_Receipt">
        <source>Failed to download the receipt</source>
        <translation>Échec du téléchargement du reçu</translation>
    </message>
    <message id="error_Printing_Receipt">
        <source>An error occurred while printing the receipt</source>
        <translation>Une erreur s'est produite lors de l'impression du reçu</translation>
    </message>
    <message id="send_Receipt">
        <source>Send receipt</source>
        <translation>Envoyer le reçu</translation>
    </message>
    <message id="generic_Email_Address">
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message id="generic_Email_Sent">
        <source>Email sent</source>
        <translation>E-mail envoyé</translation>
    </message>
    <message id="receipt_Sent_Successfully">
        <source>Receipt sent successfully</source>
        <translation>Reçu envoyé avec succès</translation>
    </message>
    <message id="sending_Failed">
        <source>Sending Failed</source>
        <translation>Échec de l'envoi</translation>
    </message>
    <message id="generic_Send">
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message id="generic_Result">
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message id="order_Id">
        <source>Order ID</source>
        <translation>Identifiant de la commande</translation>
    </message>
    <message id="Num_commande">
        <source>Order No.</source>
        <translation>N° de commande</translation>
    </message>
    <message id="order_Number">
        <source>Order number</source>
        <translation>Numéro de commande</translation>
    </message>
    <message id="generic_Amount">
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message id="authorization_Code">
        <source>Authorization code</source>
        <translation>Code d'autorisation</translation>
    </message>
    <message id="payment_Method">
        <source>Payment method</source>
        <translation>Moyen de paiement</translation>
    </message>
    <message id="date_And_Time">
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message id="payment_Accepted">
        <source>Payment accepted</source>
        <translation>Paiement accepté</translation>
    </message>
    <message id="print_Receipt">
        <source>Print receipt</source>
        <translation>Imprimer le reçu</translation>
    </message>
    <message id="download_PDF">
        <source>Download PDF</source>
        <translation>Télécharger le PDF</translation>
    </message>
    <message id="send_By_Email">
        <source>Send by email</source>
        <translation>Envoyer par e-mail</translation>
    </message>
    <message id="payment_Confirmation">
        <source>Payment confirmation</source>
        <translation>Confirmation de paiement</translation>
    </message>
    <message id="generic_Account">
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message id="profile_Base">
        <source>Basic profile</source>
        <translation>Profil de base</translation>
    </message>
    <message id="my_Wallet">
        <source>My Wallet</source>
        <translation>Mon portefeuille</translation>
    </message>
    <message id="failed_Change_Photo">
        <source>Failed to change your photo</source>
        <translation>Échec du changement de votre photo</translation>
    </message>
    <message id="generic_Logout">
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message id="confirm_Logout">
        <source>Are you sure you want to log out</source>
        <translation>Voulez-vous vraiment vous déconnecter</translation>
    </message>
    <message id="failed_Logout">
        <source>Failed to logout</source>
        <translation>Échec de la déconnexion</translation>
    </message>
    <message id="personnel_Informations">
        <source>Personal information</source>
        <translation>Informations personnelles</translation>
    </message>
    <message id="verify_Account">
        <source>Verify Your Tasklora Account</source>
        <translation>Vérifiez votre compte Tasklora</translation>
    </message>
    <message id="verify_Account_Explanation">
        <source>Verifying your account helps other users feel confident when interacting with you. The process is simple and handled manually by our team</source>
        <translation>La vérification de votre compte aide les autres utilisateurs à vous faire confiance lorsqu'ils échangent avec vous. La démarche est simple et traitée manuellement par notre équipe</translation>
    </message>
    <message id="how_To_Verify_Account">
        <source>How to Verify Your Account</source>
        <translation>Comment vérifier votre compte</translation>
    </message>
    <message id="verify_Account_Email_Instructions">
        <source>For verify your Tasklora account, make sure your email includes</source>
        <translation>Pour vérifier votre compte Tasklora, assurez-vous que votre e-mail contient</translation>
    </message>
    <message id="generic_mission_Username">
        <source>Your Tasklora username</source>
        <translation>Votre nom d'utilisateur Tasklora</translation>
    </message>
    <message id="generic_Phone_Number">
        <source>Your phone number</source>
        <translation>Votre numéro de téléphone</translation>
    </message>
    <message id="generic_You_Email_Address">
        <source>Your email address</source>
        <translation>Votre adresse e-mail</translation>
    </message>
    <message id="identity_Photos">
        <source>Photos of your identity card</source>
        <translation>Photos de votre carte d'identité</translation>
    </message>
    <message id="identity_Photos_Front">
        <source>Front side</source>
        <translation>Recto</translation>
    </message>
    <message id="identity_Photos_Back">
        <source>Back side</source>
        <translation>Verso</translation>
    </message>
    <message id="identity_Photos_Send_To">
        <source>Where to Send It</source>
        <translation>Où l'envoyer</translation>
    </message>
    <message id="generic_Privacy_Matters">
        <source>Your Privacy Matters</source>
        <translation>Votre vie privée compte</translation>
    </message>
    <message id="privacy_Taken_Seriously">
        <source>We take your privacy seriously</source>
        <translation>Nous prenons votre vie privée au sérieux</translation>
    </message>
    <message id="mission_No_Identity_Upload">
        <source>Tasklora does not upload, store, or process identity documents on the platform</source>
        <translation>Tasklora n'importe, ne stocke ni ne traite aucun document d'identité sur la plateforme</translation>
    </message>
    <message id="identity_Photos_Manual_Verification">
        <source>Identity photos are only used to verify your account manually</source>
        <translation>Les photos d'identité servent uniquement à vérifier votre compte manuellement</translation>
    </message>
    <message id="identity_Photos_Deleted_After_Verification">
        <source>All emails containing ID photos are deleted immediately after verification</source>
        <translation>Tous les e-mails contenant des photos d'identité sont supprimés immédiatement après la vérification</translation>
    </message>
    <message id="generic_About_Us">
        <source>About us</source>
        <translation>À propos de nous</translation>
    </message>
    <message id="about_To_Delete_Photo">
        <source>You are about to delete your photo</source>
        <translation>Vous êtes sur le point de supprimer votre photo</translation>
    </message>
    <message id="choose_Action">
        <source>Choose an action</source>
        <translation>Choisissez une action</translation>
    </message>
    <message id="edit_Profile_Picture">
        <source>Edit profile picture</source>
        <translation>Modifier la photo de profil</translation>
    </message>
    <message id="remove_Profile_Picture">
        <source>Remove profile picture</source>
        <translation>Supprimer la photo de profil</translation>
    </message>
    <message id="report_This_User">
        <source>Report this user</source>
        <translation>Signaler cet utilisateur</translation>
    </message>
    <message id="report_User_Confidential_Message">
        <source>Your report is confidential. The user will not know who reported them</source>
        <translation>Votre signalement est confidentiel. L'utilisateur ne saura pas qui l'a signalé</translation>
    </message>
    <message id="report_Reason">
        <source>Reason for the report</source>
        <translation>Motif du signalement</translation>
    </message>
    <message id="report_Bad_Profile_Info">
        <source>Bad profile information</source>
        <translation>Informations de profil incorrectes</translation>
    </message>
    <message id="report_Spamming">
        <source>Spamming</source>
        <translation>Envoi de messages indésirables</translation>
    </message>
    <message id="report_Inappropriate_Messaging">
        <source>Inappropriate messaging</source>
        <translation>Messages inappropriés</translation>
    </message>
    <message id="report_User_No_Notification">
        <source>The user will not be notified of your report</source>
        <translation>L'utilisateur ne sera pas informé de votre signalement</translation>
    </message>
    <message id="report_Confirmation_Message">
        <source>Thank you. Our team will review your report.</source>
        <translation>Merci. Notre équipe va examiner votre signalement.</translation>
    </message>
    <message id="report_Yes">
        <source>Yes, report</source>
        <translation>Oui, signaler</translation>
    </message>
    <message id="tasklora">
        <source>Tasklora</source>
        <translation>Tasklora</translation>
    </message>
    <message id="generic_Search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="generic_No_Requests_Found">
        <source>No requests found</source>
        <translation>Aucune demande trouvée</translation>
    </message>
    <message id="generic_No_Sent_Requests">
        <source>You have not sent any requests</source>
        <translation>Vous n'avez envoyé aucune demande</translation>
    </message>
    <message id="generic_View_Location">
        <source>View location</source>
        <translation>Voir l'emplacement</translation>
    </message>
    <message id="chat_Not_Available">
        <source>Chat not available</source>
        <translation>Discussion indisponible</translation>
    </message>
    <message id="confirm_Remove_Request">
        <source>Are you sure you want to remove this request?</source>
        <translation>Voulez-vous vraiment retirer cette demande ?</translation>
    </message>
    <message id="request_Removed_Successfully">
        <source>Request removed successfully</source>
        <translation>Demande retirée avec succès</translation>
    </message>
    <message id="generic_No_Requests_Yet">
        <source>No requests yet</source>
        <translation>Aucune demande pour l'instant</translation>
    </message>
    <message id="generic_Cancel_Request">
        <source>Cancel request</source>
        <translation>Annuler la demande</translation>
    </message>
    <message id="generic_About_To_Cancel_Request">
        <source>You are about to cancel this request</source>
        <translation>Vous êtes sur le point d'annuler cette demande</translation>
    </message>
    <message id="generic_Failed">
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message id="generic_Request_Cancelle">
        <source>Request cancelled</source>
        <translation>Demande annulée</translation>
    </message>
    <message id="generic_Request_Cancelled_Successfully">
        <source>Request cancelled successfully</source>
        <translation>Demande annulée avec succès</translation>
    </message>
    <message id="generic_Login">
        <source>login</source>
        <translation>connexion</translation>
    </message>
    <message id="generic_View_Profile">
        <source>View Profile</source>
        <translation>Voir le profil</translation>
    </message>
    <message id="start_mission_Now">
        <source>Start Tasklora Now</source>
        <translation>Commencez avec Tasklora maintenant</translation>
    </message>
    <message id="generic_Settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="generic_Requests">
        <source>Requests</source>
        <translation>Demandes</translation>
    </message>
    <message id="generic_See_Requests_Here">
        <source>See your requests here</source>
        <translation>Consultez vos demandes ici</translation>
    </message>
    <message id="generic_Taskloras">
        <source>Taskloras</source>
        <translation>Missions</translation>
    </message>
    <message id="manage_Your_Taskloras">
        <source>Manage your taskloras</source>
        <translation>Gérez vos missions</translation>
    </message>
    <message id="generic_Messages">
        <source>Messages</source>
        <translation>Messagerie</translation>
    </message>
    <message id="generic_Check_Messages">
        <source>Check your messages</source>
        <translation>Consultez vos messages</translation>
    </message>
    <message id="generic_Profile">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="manage_Your_Profile">
        <source>Manage your profile</source>
        <translation>Gérez votre profil</translation>
    </message>
    <message id="generic_Map">
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message id="explore_Taskloras_Nearby">
        <source>Explore taskloras around your current area</source>
        <translation>Explorez les missions autour de votre position</translation>
    </message>
    <message id="generic_Search_Location">
        <source>Search Location</source>
        <translation>Rechercher un lieu</translation>
    </message>
    <message id="type_Place_To_Find_Taskloras">
        <source>Type a place name to move the map and find nearby taskloras</source>
        <translation>Saisissez le nom d'un lieu pour déplacer la carte et trouver des missions à proximité</translation>
    </message>
    <message id="generic_Search_Area">
        <source>Search Area</source>
        <translation>Zone de recherche</translation>
    </message>
    <message id="adjust_Radius_For_Taskloras">
        <source>Adjust the radius to control how far taskloras are displayed</source>
        <translation>Ajustez le rayon pour choisir jusqu'où les missions sont affichées</translation>
    </message>
    <message id="generic_Map_Controls">
        <source>Map Controls</source>
        <translation>Commandes de la carte</translation>
    </message>
    <message id="use_Map_Control_Buttons">
        <source>Use these buttons to zoom in/out and return to your location</source>
        <translation>Utilisez ces boutons pour zoomer, dézoomer et revenir à votre position</translation>
    </message>
    <message id="tap_To_Create_Tasklora">
        <source>Tap here to create a new tasklora</source>
        <translation>Appuyez ici pour créer une nouvelle mission</translation>
    </message>
    <message id="generic_SignIn_SignUp">
        <source>Sign in / Sign up</source>
        <translation>Connexion / Inscription</translation>
    </message>
    <message id="tap_To_Login_Or_Create_Account">
        <source>Tap this button to login or create your account</source>
        <translation>Appuyez sur ce bouton pour vous connecter ou créer votre compte</translation>
    </message>
    <message id="generic_Your_Coins">
        <source>Your Coins</source>
        <translation>Vos pièces</translation>
    </message>
    <message id="see_Total_Coins">
        <source>Here you can see your total coins</source>
        <translation>Ici, vous pouvez voir le total de vos pièces</translation>
    </message>
    <message id="generic_Notifications">
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message id="check_Notifications_Here">
        <source>Check your notifications here</source>
        <translation>Consultez vos notifications ici</translation>
    </message>
    <message id="generic_Your_Profile">
        <source>Your Profile</source>
        <translation>Votre profil</translation>
    </message>
    <message id="view_And_Edit_Profile">
        <source>You can view and edit your profile here</source>
        <translation>Vous pouvez consulter et modifier votre profil ici</translation>
    </message>
    <message id="requests_Chat">
        <source>Requests Chat</source>
        <translation>Discussions des demandes</translation>
    </message>
    <message id="manage_Requests_Chat">
        <source>Here you can manage your conversations about Requests</source>
        <translation>Gérez ici vos conversations concernant les demandes</translation>
    </message>
    <message id="taskloras_Chat">
        <source>Taskloras Chat</source>
        <translation>Discussions des missions</translation>
    </message>
    <message id="taskloras_Section_Description">
        <source>This section contains all conversations related to taskloras.</source>
        <translation>Cette section contient toutes les conversations liées aux missions.</translation>
    </message>
    <message id="tap_To_Accept_Mission_Request">
        <source>Tap here to accept this tasklora request</source>
        <translation>Appuyez ici pour accepter cette demande de mission</translation>
    </message>
    <message id="tap_To_Cancel_Tasklorist">
        <source>Tap here if you want to cancel or drop this tasklorist</source>
        <translation>Appuyez ici si vous souhaitez annuler ou retirer ce prestataire</translation>
    </message>
    <message id="generic_Update_Now">
        <source>Update now</source>
        <translation>Mettre à jour maintenant</translation>
    </message>
    <message id="generic_Go_Back">
        <source>Go back</source>
        <translation>Retour</translation>
    </message>
    <message id="generic_Loading">
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message id="generic_Latitude">
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message id="generic_Longitude">
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message id="generic_Type_Message_Here">
        <source>Type your message here</source>
        <translation>Saisissez votre message ici</translation>
    </message>
    <message id="generic_Tap_For_View">
        <source>Tap to view</source>
        <translation>Appuyez pour afficher</translation>
    </message>
    <message id="mission_not_found">
        <source>Tasklora not found </source>
        <translation>Mission introuvable </translation>
    </message>
    <message id="generic_app_settings">
        <source>App settings</source>
        <translation>Paramètres de l'application</translation>
    </message>
    <message id="your_balance">
        <source>Your Balance</source>
        <translation>Votre solde</translation>
    </message>
    <message id="generic_free">
        <source>Free</source>
        <translation>Gratuites</translation>
    </message>
    <message id="generic_paid">
        <source>Paid</source>
        <translation>Payantes</translation>
    </message>
    <message id="no_payments_yet">
        <source>You have not made any payments yet</source>
        <translation>Vous n'avez effectué aucun paiement pour l'instant</translation>
    </message>
    <message id="generic_offer">
        <source>Offer</source>
        <translation>Offre</translation>
    </message>
    <message id="generic_Date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="generic_bio">
        <source>Bio</source>
        <translation>Biographie</translation>
    </message>
    <message id="generic_birthday">
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message id="profile_saved_successfully">
        <source>Profile saved successfully</source>
        <translation>Profil enregistré avec succès</translation>
    </message>
    <message id="profile_updated_successfully">
        <source>Profile updated successfully</source>
        <translation>Profil mis à jour avec succès</translation>
    </message>
    <message id="failed_save_profile">
        <source>Failed to save profile</source>
        <translation>Échec de l'enregistrement du profil</translation>
    </message>
    <message id="generic_save_change">
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message id="saving_profile">
        <source>Saving profile...</source>
        <translation>Enregistrement du profil...</translation>
    </message>
    <message id="reviews_clients_here">
        <source>Reviews from clients will appear here</source>
        <translation>Les avis des clients apparaîtront ici</translation>
    </message>
    <message id="review">
        <source>review</source>
        <translation>avis</translation>
    </message>
    <message id="payments_history">
        <source>Payments History</source>
        <translation>Historique des paiements</translation>
    </message>
    <message id="generic_email_invalid">
        <source>Please enter a valid email address.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message id="generic_phone_start_invalid">
        <source>Phone must start with 05, 06, or 07</source>
        <translation>Le numéro doit commencer par 05, 06 ou 07</translation>
    </message>
    <message id="generic_phone_digits_only">
        <source>Phone number must contain digits only</source>
        <translation>Le numéro de téléphone ne doit contenir que des chiffres</translation>
    </message>
    <message id="generic_phone_length_invalid">
        <source>Phone number must be exactly 10 digits</source>
        <translation>Le numéro de téléphone doit comporter exactement 10 chiffres</translation>
    </message>
    <message id="generic_date_invalid">
        <source>Invalid date</source>
        <translation>Date invalide</translation>
    </message>
    <message id="generic_year_invalid">
        <source>Invalid year</source>
        <translation>Année invalide</translation>
    </message>
    <message id="generic_day_out_of_range">
        <source>Day out of range</source>
        <translation>Jour hors limites</translation>
    </message>
    <message id="generic_date_format_invalid">
        <source>Invalid date format. Use DD/MM/YYYY</source>
        <translation>Format de date invalide. Utilisez JJ/MM/AAAA</translation>
    </message>
    <message id="generic_month_out_of_range">
        <source>Month out of range</source>
        <translation>Mois hors limites</translation>
    </message>
    <message id="generic_my_account">
        <source>My account</source>
        <translation>Mon compte</translation>
    </message>
    <message id="account_edit_description">
        <source>Edit your personal information</source>
        <translation>Modifiez vos informations personnelles</translation>
    </message>
    <message id="reviews_manage">
        <source>View and manage your reviews</source>
        <translation>Consultez et gérez vos avis</translation>
    </message>
    <message id="coins_manage">
        <source>Manage your coins</source>
        <translation>Gérez vos pièces</translation>
    </message>
    <message id="transactions_view">
        <source>View your transactions</source>
        <translation>Consultez vos transactions</translation>
    </message>
    <message id="generic_password_security">
        <source>Password and security</source>
        <translation>Mot de passe et sécurité</translation>
    </message>
    <message id="account_security_manage">
        <source>Manage your account security</source>
        <translation>Gérez la sécurité de votre compte</translation>
    </message>
    <message id="generic_preferences">
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message id="generic_theme">
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message id="generic_appearance_adjust">
        <source>Adjust the appearance of the app</source>
        <translation>Ajustez l'apparence de l'application</translation>
    </message>
    <message id="generic_help_center">
        <source>Help center</source>
        <translation>Centre d'aide</translation>
    </message>
    <message id="generic_language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="permission_denied_forever_title">
        <source>Permission denied</source>
        <translation>Autorisation refusée</translation>
    </message>
    <message id="permission_denied_forever_message">
        <source>Permission has been permanently denied. Please enable it in your device settings</source>
        <translation>L'autorisation a été refusée définitivement. Veuillez l'activer dans les paramètres de votre appareil</translation>
    </message>
    <message id="coming_soon">
        <source>Coming soon</source>
        <translation>Bientôt disponible</translation>
    </message>
    <message id="my_Requests">
        <source>My Requests</source>
        <translation>Mes demandes</translation>
    </message>
    <message id="my_Messages">
        <source>My Messages</source>
        <translation>Mes messages</translation>
    </message>
    <message id="update_user">
        <source>Update user</source>
        <translation>Mettre à jour l'utilisateur</translation>
    </message>
    <message id="failed_to_save_changes">
        <source>Failed to save changes</source>
        <translation>Échec de l'enregistrement des modifications</translation>
    </message>
    <message id="tasklora_activity">
        <source>Tasklora activity</source>
        <translation>Activité Tasklora</translation>
    </message>
    <message id="select_a_conversation_to_start_chatting">
        <source>Select a conversation to start chatting</source>
        <translation>Sélectionnez une conversation pour commencer à discuter</translation>
    </message>
    <message id="report_submitted">
        <source>Report submitted</source>
        <translation>Signalement envoyé</translation>
    </message>
    <message id="last_message_at">
        <source>Last message at</source>
        <translation>Dernier message le</translation>
    </message>
    <message id="cannot_reply_to_conversation">
        <source>You cannot reply to this conversation</source>
        <translation>Vous ne pouvez pas répondre à cette conversation</translation>
    </message>
    <message id="chat_reply">
        <source>Reply</source>
        <translation>Répondre</translation>
    </message>
    <message id="chat_send_again">
        <source>Send again</source>
        <translation>Renvoyer</translation>
    </message>
    <message id="MISSION_published">
        <source>Published</source>
        <translation>Publiée</translation>
    </message>
    <message id="MISSION_inProgress">
        <source>In progress</source>
        <translation>En cours</translation>
    </message>
    <message id="MISSION_done">
        <source>Done</source>
        <translation>Terminée</translation>
    </message>
    <message id="MISSION_draft">
        <source>Draft</source>
        <translation>Brouillon</translation>
    </message>
    <message id="MISSION_cancelled">
        <source>Cancelled</source>
        <translation>Annulée</translation>
    </message>
    <message id="MISSION_pendingValidation">
        <source>Pending validation</source>
        <translation>En attente de validation</translation>
    </message>
    <message id="MISSION_LINK_accepted">
        <source>Accepted</source>
        <translation>Acceptée</translation>
    </message>
    <message id="MISSION_LINK_pending">
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message id="MISSION_LINK_rejected">
        <source>Rejected</source>
        <translation>Refusée</translation>
    </message>
    <message id="generic_unknown_status">
        <source>Unknown status</source>
        <translation>Statut inconnu</translation>
    </message>
    <message id="category_plumbing">
        <source>Plumbing</source>
        <translation>Plomberie</translation>
    </message>
    <message id="category_electrical">
        <source>Electrical</source>
        <translation>Électricité</translation>
    </message>
    <message id="category_transportDelivery">
        <source>Transport &amp; Delivery</source>
        <translation>Transport et livraison</translation>
    </message>
    <message id="category_cleaning">
        <source>Cleaning</source>
        <translation>Nettoyage</translation>
    </message>
    <message id="category_masonry">
        <source>Masonry</source>
        <translation>Maçonnerie</translation>
    </message>
    <message id="category_applianceRepair">
        <source>Appliance Repair</source>
        <translation>Réparation d'électroménager</translation>
    </message>
    <message id="category_moving">
        <source>Moving</source>
        <translation>Déménagement</translation>
    </message>
    <message id="category_airConditionningHeating">
        <source>Air Conditioning &amp; Heating</source>
        <translation>Climatisation et chauffage</translation>
    </message>
    <message id="category_handyman">
        <source>Handyman</source>
        <translation>Bricolage</translation>
    </message>
    <message id="category_locksmith">
        <source>Locksmith</source>
        <translation>Serrurerie</translation>
    </message>
    <message id="category_carpentryFurnitureAssembly">
        <source>Carpentry &amp; Furniture Assembly</source>
        <translation>Menuiserie et montage de meubles</translation>
    </message>
    <message id="category_paintingDecoration">
        <source>Painting &amp; Decoration</source>
        <translation>Peinture et décoration</translation>
    </message>
    <message id="category_gasInstallationRepair">
        <source>Gas Installation &amp; Repair</source>
        <translation>Installation et réparation de gaz</translation>
    </message>
    <message id="category_alluminumPvcWindows">
        <source>Aluminum &amp; PVC Windows</source>
        <translation>Fenêtres en aluminium et PVC</translation>
    </message>
    <message id="category_tileInstallation">
        <source>Tile Installation</source>
        <translation>Pose de carrelage</translation>
    </message>
    <message id="category_other">
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message id="Keys_">
        <source>Keys</source>
        <translation>Légende</translation>
    </message>
    <message id="Filter_Pins">
        <source>Filter pins</source>
        <translation>Filtrer les repères</translation>
    </message>
    <message id="Apply">
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message id="pin_type_mission">
        <source>tasklora</source>
        <translation>mission</translation>
    </message>
    <message id="pin_type_public">
        <source>Public</source>
        <translation>Lieu public</translation>
    </message>
    <message id="pin_type_historic">
        <source>Historic</source>
        <translation>Historique</translation>
    </message>
    <message id="pin_type_event">
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message id="pin_type_store">
        <source>Store</source>
        <translation>Magasin</translation>
    </message>
    <message id="invalid_number">
        <source>must be a valid number.</source>
        <translation>doit être un nombre valide.</translation>
    </message>
    <message id="filter_by_tasklora_categories">
        <source>Filter by tasklora categories</source>
        <translation>Filtrer par catégories de mission</translation>
    </message>
    <message id="generic_notification_type">
        <source>Notification type</source>
        <translation>Type de notification</translation>
    </message>
    <message id="pin_not_found">
        <source>Pin not found</source>
        <translation>Repère introuvable</translation>
    </message>
    <message id="preferred_language">
        <source>Preferred language</source>
        <translation>Langue préférée</translation>
    </message>
    <message id="check_this_tasklora">
        <source>Check this tasklora</source>
        <translation>Découvrez cette mission</translation>
    </message>
    <message id="skip">
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message id="check_this_pin_on_tasklora">
        <source>Check this pin on Tasklora</source>
        <translation>Découvrez ce repère sur Tasklora</translation>
    </message>
    <message id="check_this_tasklora_on_tasklora_app">
        <source>Check this tasklora on the Tasklora app</source>
        <translation>Découvrez cette mission sur l'application Tasklora</translation>
    </message>
    <message id="for_a_better_experience_continue_on_app_or_download_it">
        <source>For a better experience, continue on the app or download it</source>
        <translation>Pour une meilleure expérience, continuez sur l'application ou téléchargez-la</translation>
    </message>
    <message id="Generic_continue">
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message id="open_app">
        <source>Open App</source>
        <translation>Ouvrir l'application</translation>
    </message>
    <message id="public_name">
        <source>Public name</source>
        <translation>Nom public</translation>
    </message>
    <message id="help_center_description">
        <source>Find answers to your questions and contact our support team</source>
        <translation>Trouvez des réponses à vos questions et contactez notre équipe d'assistance</translation>
    </message>
    <message id="tasklora_support">
        <source>Tasklora support</source>
        <translation>Assistance Tasklora</translation>
    </message>
    <message id="clear_all">
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message id="validation_old_not_less_18">
        <source>You must be at least 18 years old</source>
        <translation>Vous devez avoir au moins 18 ans</translation>
    </message>
    <message id="Welcome_back">
        <source>Welcome back</source>
        <translation>Bon retour parmi nous</translation>
    </message>
    <message id="Jump_back_into_Tasklora_and_continue_your_tasklora">
        <source>Jump back into Tasklora and continue your tasklora</source>
        <translation>Revenez sur Tasklora et poursuivez votre mission</translation>
    </message>
    <message id="Join_Tasklora">
        <source>Join Tasklora </source>
        <translation>Rejoignez Tasklora </translation>
    </message>
    <message id="Create_your_account_and_start_exploring_taskloras_near_you">
        <source>Create your account and start exploring taskloras near you</source>
        <translation>Créez votre compte et commencez à explorer les missions près de chez vous</translation>
    </message>
    <message id="Get_Started">
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
    <message id="Sign_up">
        <source>Sign up</source>
        <translation>S'inscrire</translation>
    </message>
    <message id="Click_to_show_messages">
        <source>Click to show messages</source>
        <translation>Cliquez pour afficher les messages</translation>
    </message>
    <message id="Press_back_again_to_exit">
        <source>Press back again to exit</source>
        <translation>Appuyez de nouveau sur retour pour quitter</translation>
    </message>
    <message id="Start_and_add_new_tasklora">
        <source>Start and add a new tasklora</source>
        <translation>Commencez et ajoutez une nouvelle mission</translation>
    </message>
    <message id="There_are_no_taskloras_added_yet">
        <source>There are no taskloras added yet</source>
        <translation>Aucune mission n'a encore été ajoutée</translation>
    </message>
    <message id="There_are_no_archived_conversations">
        <source>There are no archived conversations</source>
        <translation>Aucune conversation archivée</translation>
    </message>
    <message id="mission_added_without_photos">
        <source>Tasklora added without its photos</source>
        <translation>Mission ajoutée sans ses photos</translation>
    </message>
    <message id="mission_Photos_Not_Uploaded">
        <source>Your mission was published, but its photos could not be uploaded. Add them again from the edit screen.</source>
        <translation>Votre mission a été publiée, mais ses photos n'ont pas pu être importées. Ajoutez-les de nouveau depuis l'écran de modification.</translation>
    </message>
    <message id="link_copied_to_clipboard">
        <source>The link has been copied to the clipboard</source>
        <translation>Le lien a été copié dans le presse-papiers</translation>
    </message>
    <message id="voice_No_Microphone">
        <source>No microphone found. Connect a microphone to record a voice message.</source>
        <translation>Aucun microphone détecté. Branchez un microphone pour enregistrer un message vocal.</translation>
    </message>
    <message id="voice_Recording_Unavailable">
        <source>Voice messages cannot be recorded on this computer.</source>
        <translation>Les messages vocaux ne peuvent pas être enregistrés sur cet ordinateur.</translation>
    </message>
    <message id="voice_Recording_Failed">
        <source>The voice message could not be recorded. Please try again.</source>
        <translation>Le message vocal n'a pas pu être enregistré. Veuillez réessayer.</translation>
    </message>
    <message id="voice_Playback_Failed">
        <source>This voice message cannot be played</source>
        <translation>Ce message vocal ne peut pas être lu</translation>
    </message>
    <message id="pack_Starter">
        <source>Starter Pack</source>
        <translation>Pack Découverte</translation>
    </message>
    <message id="pack_Popular">
        <source>Popular Pack</source>
        <translation>Pack Populaire</translation>
    </message>
    <message id="pack_Pro">
        <source>Pro Pack</source>
        <translation>Pack Pro</translation>
    </message>
    <message id="payment_Product_Id">
        <source>Product ID</source>
        <translation>Identifiant du produit</translation>
    </message>
    <message id="payment_Transaction">
        <source>Transaction</source>
        <translation>Transaction</translation>
    </message>
    <message id="web_View_Refused_As_Root">
        <source>This page cannot open while Tasklora runs as the administrator (root). Start Tasklora as your own user.</source>
        <translation>Cette page ne peut pas s'ouvrir tant que Tasklora fonctionne en administrateur (root). Lancez Tasklora avec votre propre compte.</translation>
    </message>
    <message id="load_stalled">
        <source>The server is taking too long to answer.</source>
        <translation>Le serveur met trop de temps à répondre.</translation>
    </message>
    <message id="chat_offline_retrying">
        <source>Offline, retrying…</source>
        <translation>Hors ligne, nouvelle tentative…</translation>
    </message>
    <message id="chat_reaction_undelivered">
        <source>A reaction could not be sent yet; it will be sent again when the connection is back.</source>
        <translation>Une réaction n’a pas encore pu être envoyée ; elle sera renvoyée au retour de la connexion.</translation>
    </message>
    <message id="chat_message_too_long">
        <source>This message is too long to send. Shorten it or split it into several messages.</source>
        <translation>Ce message est trop long pour être envoyé. Raccourcissez-le ou découpez-le en plusieurs messages.</translation>
    </message>
    <message id="sign_In_Not_Kept">
        <source>Your sign-in cannot be kept</source>
        <translation>Votre connexion ne peut pas être conservée</translation>
    </message>
    <message id="sign_In_Not_Kept_Details">
        <source>The application's data folder cannot be written. You stay signed in until you close the application.</source>
        <translation>Le dossier de données de l'application n'est pas accessible en écriture. Vous restez connecté jusqu'à la fermeture de l'application.</translation>
    </message>
    <message id="sign_In_Not_Kept_Signed_Out_Details">
        <source>The application's data folder cannot be written. If you sign in, you stay signed in only until you close the application.</source>
        <translation>Le dossier de données de l'application n'est pas accessible en écriture. Si vous vous connectez, vous ne restez connecté que jusqu'à la fermeture de l'application.</translation>
    </message>
    <message id="receipt_Save_Failed">
        <source>The receipt could not be saved. Check the free space in your documents folder; any earlier copy was kept.</source>
        <translation>Le reçu n'a pas pu être enregistré. Vérifiez l'espace libre de votre dossier Documents ; toute copie précédente a été conservée.</translation>
    </message>
    <message id="file_Dialog_Open">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="file_Dialog_File_Name">
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message id="file_Dialog_Filter">
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message id="file_Dialog_Images">
        <source>Images</source>
        <translation>Fichiers image</translation>
    </message>
    <message id="file_Dialog_All_Files">
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message id="generic_Error">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="mission_Requester_Information">
        <source>Requester information</source>
        <translation>Informations du demandeur</translation>
    </message>
    <message id="signed_Out_Settings_Lost">
        <source>You are signed out</source>
        <translation>Vous êtes déconnecté</translation>
    </message>
    <message id="signed_Out_Settings_Lost_Details">
        <source>Some of your settings on this computer could not be kept: the application's data folder is full or cannot be written.</source>
        <translation>Certains de vos réglages sur cet ordinateur n'ont pas pu être conservés : le dossier de données de l'application est plein ou n'est pas accessible en écriture.</translation>
    </message>
    <message id="signed_Out_Settings_Reset_Details">
        <source>Your settings on this computer were reset.</source>
        <translation>Vos réglages sur cet ordinateur ont été réinitialisés.</translation>
    </message>
    <message id="sign_Out_Not_Kept">
        <source>Your sign-out cannot be kept</source>
        <translation>Votre déconnexion ne peut pas être conservée</translation>
    </message>
    <message id="sign_Out_Not_Kept_Details">
        <source>The sign-in saved on this computer could not be removed: the application's data folder cannot be changed. You stay signed out until you close the application; its next start signs you in again.</source>
        <translation>La connexion enregistrée sur cet ordinateur n'a pas pu être supprimée : le dossier de données de l'application ne peut pas être modifié. Vous restez déconnecté jusqu'à la fermeture de l'application ; à son prochain démarrage, vous serez de nouveau connecté.</translation>
    </message>
    <message id="failure_server_unreachable">
        <source>The server cannot be reached</source>
        <translation>Le serveur est injoignable</translation>
    </message>
    <message id="failure_offline">
        <source>No network connection: the server cannot be reached</source>
        <translation>Pas de connexion réseau : le serveur est injoignable</translation>
    </message>
    <message id="failure_server_timed_out">
        <source>The server did not answer in time</source>
        <translation>Le serveur n’a pas répondu à temps</translation>
    </message>
    <message id="human_check_load_failed">
        <source>The human check could not load</source>
        <translation>La vérification humaine n’a pas pu se charger</translation>
    </message>
</context>
</TS>
