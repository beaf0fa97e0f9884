<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="en">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="fr">
        <source>French</source>
        <translation>French</translation>
    </message>
    <message id="ar">
        <source>Arabic</source>
        <translation>Arabic</translation>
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
        <translation>Algerian Dialect</translation>
    </message>
    <message id="hello">
        <source>Hello</source>
        <translation>Hello</translation>
    </message>
    <message id="Generic_nationality">
        <source>Nationality</source>
        <translation>Nationality</translation>
    </message>
    <message id="generic_field_required">
        <source>Field required</source>
        <translation>Field required</translation>
    </message>
    <message id="invalid_date_format">
        <source>invalid date format</source>
        <translation>invalid date format</translation>
    </message>
    <message id="date_out_of_range">
        <source>Date out of range</source>
        <translation>Date out of range</translation>
    </message>
    <message id="Password_length_error">
        <source>Password must be at least 8 characters long</source>
        <translation>Password must be at least 8 characters long</translation>
    </message>
    <message id="User_username">
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message id="Login_register_login">
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message id="Login_register_password">
        <source>password</source>
        <translation>password</translation>
    </message>
    <message id="Login_register_forgotPassword">
        <source>Forgot password?</source>
        <translation>Forgot password?</translation>
    </message>
    <message id="Login_register_firstName">
        <source>First name</source>
        <translation>First name</translation>
    </message>
    <message id="Login_register_emailAddress">
        <source>Email address</source>
        <translation>Email address</translation>
    </message>
    <message id="Invalid_login">
        <source>Invalid login</source>
        <translation>Invalid login</translation>
    </message>
    <message id="Dashboard_Welcome">
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message id="Generic_Cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="Generic_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Failure_Something_went_wrong">
        <source>Failure Something went wrong</source>
        <translation>Failure Something went wrong</translation>
    </message>
    <message id="Failure_AuthenticationFailed">
        <source>Authentication Failed</source>
        <translation>Authentication Failed</translation>
    </message>
    <message id="Failure_Invalid_AccessToken_RefreshToken">
        <source>Invalid_AccessToken RefreshToken</source>
        <translation>Invalid_AccessToken RefreshToken</translation>
    </message>
    <message id="Login_register_enterLoginDetails">
        <source>Enter your login details</source>
        <translation>Enter your login details</translation>
    </message>
    <message id="Menu_Main_Home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="Users_list">
        <source>Users list</source>
        <translation>Users list</translation>
    </message>
    <message id="Admins_list">
        <source>Administrators list</source>
        <translation>Administrators list</translation>
    </message>
    <message id="Login_rememberMe">
        <source>Remember me</source>
        <translation>Remember me</translation>
    </message>
    <message id="EMPTY_EMAIL">
        <source>Empty email</source>
        <translation>Empty email</translation>
    </message>
    <message id="All_Users">
        <source>All users</source>
        <translation>All users</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="Add">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="Users_Name">
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message id="Company">
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message id="Email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="Offer_Ends">
        <source>Offer ends</source>
        <translation>Offer ends</translation>
    </message>
    <message id="My_missions">
        <source>My taskloras</source>
        <translation>My taskloras</translation>
    </message>
    <message id="Menu_Map">
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message id="Add_mission">
        <source>Add tasklora</source>
        <translation>Add tasklora</translation>
    </message>
    <message id="Messages">
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message id="Menu_Profile">
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message id="Menu_Settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="Menu_Logout">
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message id="Generic_Logs">
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message id="Generic_time">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="Generic_Entity">
        <source>Entity</source>
        <translation>Entity</translation>
    </message>
    <message id="Generic_EntityId">
        <source>Entity ID</source>
        <translation>Entity ID</translation>
    </message>
    <message id="Generic_Action_Type">
        <source>Action type</source>
        <translation>Action type</translation>
    </message>
    <message id="Admin_Admins_Name">
        <source>Administrator name</source>
        <translation>Administrator name</translation>
    </message>
    <message id="Generic_Last_Login">
        <source>Last login</source>
        <translation>Last login</translation>
    </message>
    <message id="Generic_Date_of_creation">
        <source>Date of creation</source>
        <translation>Date of creation</translation>
    </message>
    <message id="Generic_full_name">
        <source>Full name</source>
        <translation>Full name</translation>
    </message>
    <message id="account_verification">
        <source>Account verification</source>
        <translation>Account verification</translation>
    </message>
    <message id="participants">
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message id="all_chats">
        <source>All chats</source>
        <translation>All chats</translation>
    </message>
    <message id="chat_id">
        <source>Chat ID</source>
        <translation>Chat ID</translation>
    </message>
    <message id="poster_name">
        <source>Poster name</source>
        <translation>Poster name</translation>
    </message>
    <message id="reported_name">
        <source>Reported name</source>
        <translation>Reported name</translation>
    </message>
    <message id="report_date">
        <source>Report date</source>
        <translation>Report date</translation>
    </message>
    <message id="mission_title">
        <source>Tasklora title</source>
        <translation>Tasklora title</translation>
    </message>
    <message id="posting_date">
        <source>Posting date</source>
        <translation>Posting date</translation>
    </message>
    <message id="location">
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message id="Client_menu_need_help">
        <source>Need help</source>
        <translation>Need help</translation>
    </message>
    <message id="Client_menu_offer_help">
        <source>Offer help</source>
        <translation>Offer help</translation>
    </message>
    <message id="Client_menu_nearby_services">
        <source>Nearby services</source>
        <translation>Nearby services</translation>
    </message>
    <message id="Client_menu_messages">
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message id="Client_menu_settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="Mission_Category">
        <source>Tasklora category</source>
        <translation>Tasklora category</translation>
    </message>
    <message id="Requestor_coins">
        <source>Requester coins</source>
        <translation>Requester coins</translation>
    </message>
    <message id="Proposal_coins">
        <source>Proposal coins</source>
        <translation>Proposal coins</translation>
    </message>
    <message id="report_description">
        <source>Report description</source>
        <translation>Report description</translation>
    </message>
    <message id="sign_in_or_create_account">
        <source>Sign in or create an account</source>
        <translation>Sign in or create an account</translation>
    </message>
    <message id="username_required">
        <source>Username is required</source>
        <translation>Username is required</translation>
    </message>
    <message id="username_start_with_letter">
        <source>Username must start with a letter</source>
        <translation>Username must start with a letter</translation>
    </message>
    <message id="username_allowed_characters">
        <source>Only letters, numbers, " and ." are allowed (max 16 chars)"</source>
        <translation>Only letters, numbers, " and ." are allowed (max 16 chars)"</translation>
    </message>
    <message id="username">
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message id="password_required">
        <source>Password is required</source>
        <translation>Password is required</translation>
    </message>
    <message id="password_min_length">
        <source>Minimum 8 characters</source>
        <translation>Minimum 8 characters</translation>
    </message>
    <message id="password_uppercase_required">
        <source>Must contain at least one uppercase letter</source>
        <translation>Must contain at least one uppercase letter</translation>
    </message>
    <message id="password_lowercase_required">
        <source>Must contain at least one lowercase letter</source>
        <translation>Must contain at least one lowercase letter</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="reset_password_question">
        <source>Reset password?</source>
        <translation>Reset password?</translation>
    </message>
    <message id="session_expired_sign_in_again">
        <source>Your session has expired. Please sign in again.</source>
        <translation>Your session has expired. Please sign in again.</translation>
    </message>
    <message id="generic_I_Agree_To_Taskloras_Terms">
        <source>I agree to Tasklora's</source>
        <translation>I agree to Tasklora's</translation>
    </message>
    <message id="terms_and_conditions">
        <source>Terms and Conditions</source>
        <translation>Terms and Conditions</translation>
    </message>
    <message id="and">
        <source>and</source>
        <translation>and</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message id="username_taken">
        <source>user name taken</source>
        <translation>user name taken</translation>
    </message>
    <message id="authentication_error">
        <source>Authentication Error</source>
        <translation>Authentication Error</translation>
    </message>
    <message id="sign_in_or_sign_up">
        <source>Sing in/ Sign up</source>
        <translation>Sing in/ Sign up</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>or</translation>
    </message>
    <message id="connect_with_google">
        <source>Connect with Google</source>
        <translation>Connect with Google</translation>
    </message>
    <message id="enter_new_password">
        <source>Enter your new password</source>
        <translation>Enter your new password</translation>
    </message>
    <message id="new_password">
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message id="confirm_password_required">
        <source>Confirm password is required</source>
        <translation>Confirm password is required</translation>
    </message>
    <message id="passwords_do_not_match">
        <source>Passwords do not match</source>
        <translation>Passwords do not match</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm password</source>
        <translation>Confirm password</translation>
    </message>
    <message id="save_password">
        <source>Save password</source>
        <translation>Save password</translation>
    </message>
    <message id="invalid_or_expired_link">
        <source>Invalid or expired link</source>
        <translation>Invalid or expired link</translation>
    </message>
    <message id="password_updated_successfully">
        <source>Your password has been updated successfully</source>
        <translation>Your password has been updated successfully</translation>
    </message>
    <message id="page_not_found">
        <source>Page Not Found</source>
        <translation>Page Not Found</translation>
    </message>
    <message id="page_does_not_exist">
        <source>The page you are looking for does not exist.</source>
        <translation>The page you are looking for does not exist.</translation>
    </message>
    <message id="go_back_home">
        <source>Go Back Home</source>
        <translation>Go Back Home</translation>
    </message>
    <message id="enter_valid_email_reset_email">
        <source>Please enter a valid email address to receive a password reset link</source>
        <translation>Please enter a valid email address to receive a password reset link</translation>
    </message>
    <message id="send_email">
        <source>Send email</source>
        <translation>Send email</translation>
    </message>
    <message id="check_your_email">
        <source>Check your email</source>
        <translation>Check your email</translation>
    </message>
    <message id="email_valid_reset_link_sent">
        <source>Entered email is valid. A reset link has been sent</source>
        <translation>Entered email is valid. A reset link has been sent</translation>
    </message>
    <message id="accept_tasklorist">
        <source>Accept tasklorist</source>
        <translation>Accept tasklorist</translation>
    </message>
    <message id="accepting_tasklorist">
        <source>Accepting tasklorist</source>
        <translation>Accepting tasklorist</translation>
    </message>
    <message id="drop_mission">
        <source>Drop tasklora</source>
        <translation>Drop tasklora</translation>
    </message>
    <message id="drop_tasklorist">
        <source>Drop tasklorist</source>
        <translation>Drop tasklorist</translation>
    </message>
    <message id="unknown_user">
        <source>Unknown user</source>
        <translation>Unknown user</translation>
    </message>
    <message id="unknown_mission">
        <source>Unknown tasklora</source>
        <translation>Unknown tasklora</translation>
    </message>
    <message id="conversations">
        <source>Conversations</source>
        <translation>Conversations</translation>
    </message>
    <message id="requests">
        <source>Requests</source>
        <translation>Requests</translation>
    </message>
    <message id="archived">
        <source>Archived</source>
        <translation>Archived</translation>
    </message>
    <message id="no_messages_yet">
        <source>No messages yet</source>
        <translation>No messages yet</translation>
    </message>
    <message id="title_of_mission">
        <source>Title of the tasklora</source>
        <translation>Title of the tasklora</translation>
    </message>
    <message id="no_description">
        <source>No description</source>
        <translation>No description</translation>
    </message>
    <message id="show_more_details">
        <source>Show more details</source>
        <translation>Show more details</translation>
    </message>
    <message id="log_in_to_see_more_details">
        <source>Log in to see more details</source>
        <translation>Log in to see more details</translation>
    </message>
    <message id="required_field">
        <source>Required field</source>
        <translation>Required field</translation>
    </message>
    <message id="select_location">
        <source>Select a location</source>
        <translation>Select a location</translation>
    </message>
    <message id="select_language">
        <source>Select a language</source>
        <translation>Select a language</translation>
    </message>
    <message id="failed_add_mission">
        <source>Failed to add tasklora</source>
        <translation>Failed to add tasklora</translation>
    </message>
    <message id="mission_added_successfully">
        <source>Tasklora added successfully</source>
        <translation>Tasklora added successfully</translation>
    </message>
    <message id="your_mission_added_success">
        <source>Your tasklora has been added successfully</source>
        <translation>Your tasklora has been added successfully</translation>
    </message>
    <message id="invalid_file">
        <source>Invalid File Selected</source>
        <translation>Invalid File Selected</translation>
    </message>
    <message id="upload_images_only">
        <source>Please upload images only</source>
        <translation>Please upload images only</translation>
    </message>
    <message id="error_picking_files">
        <source>Error occurred while picking files</source>
        <translation>Error occurred while picking files</translation>
    </message>
    <message id="mission_service">
        <source>Tasklora service</source>
        <translation>Tasklora service</translation>
    </message>
    <message id="generic_description">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="generic_location">
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message id="tap_to_select">
        <source>Tap to select</source>
        <translation>Tap to select</translation>
    </message>
    <message id="file_dialog_unavailable_title">
        <source>The file chooser cannot open</source>
        <translation>The file chooser cannot open</translation>
    </message>
    <message id="file_dialog_unavailable_message">
        <source>This computer lacks a part the file chooser needs. Reinstall the application's dependencies, then try again.</source>
        <translation>This computer lacks a part the file chooser needs. Reinstall the application's dependencies, then try again.</translation>
    </message>
    <message id="generic_attachments">
        <source>Attachments</source>
        <translation>Attachments</translation>
    </message>
    <message id="post_mission">
        <source>Post tasklora</source>
        <translation>Post tasklora</translation>
    </message>
    <message id="send_request">
        <source>Send request</source>
        <translation>Send request</translation>
    </message>
    <message id="generic_coins">
        <source>Coins</source>
        <translation>Coins</translation>
    </message>
    <message id="generic_messge">
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message id="proposed_price">
        <source>Proposed price</source>
        <translation>Proposed price</translation>
    </message>
    <message id="enter_your_price">
        <source>Enter your price</source>
        <translation>Enter your price</translation>
    </message>
    <message id="generic_price">
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message id="you_will_spend_coins_to_send_request">
        <source>You will spend coins to send this request</source>
        <translation>You will spend coins to send this request</translation>
    </message>
    <message id="rate_your_experience">
        <source>Rate your experience</source>
        <translation>Rate your experience</translation>
    </message>
    <message id="mission_experience_question">
        <source>How was your experience with this tasklora?</source>
        <translation>How was your experience with this tasklora?</translation>
    </message>
    <message id="feedback_help_text">
        <source>Your feedback helps other users choose with confidence</source>
        <translation>Your feedback helps other users choose with confidence</translation>
    </message>
    <message id="your_review">
        <source>Your review</source>
        <translation>Your review</translation>
    </message>
    <message id="generic_post">
        <source>Post</source>
        <translation>Post</translation>
    </message>
    <message id="rate_successfully">
        <source>Rated successfully</source>
        <translation>Rated successfully</translation>
    </message>
    <message id="mission_updated_successfully">
        <source>Tasklora updated successfully</source>
        <translation>Tasklora updated successfully</translation>
    </message>
    <message id="rate_user">
        <source>Rate user</source>
        <translation>Rate user</translation>
    </message>
    <message id="failed_to_rate_user">
        <source>Failed to rate user</source>
        <translation>Failed to rate user</translation>
    </message>
    <message id="mission_requests">
        <source>Tasklora requests</source>
        <translation>Tasklora requests</translation>
    </message>
    <message id="mission_details">
        <source>Tasklora details</source>
        <translation>Tasklora details</translation>
    </message>
    <message id="update_tasklora">
        <source>Update tasklora</source>
        <translation>Update tasklora</translation>
    </message>
    <message id="update_successfully">
        <source>Updated successfully</source>
        <translation>Updated successfully</translation>
    </message>
    <message id="failed_to_update_tasklora">
        <source>Failed to update the tasklora</source>
        <translation>Failed to update the tasklora</translation>
    </message>
    <message id="generic_title">
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message id="generic_category">
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message id="generic_status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="no_request_link_sent">
        <source>No request has been sent yet</source>
        <translation>No request has been sent yet</translation>
    </message>
    <message id="no_requests_yet">
        <source>No requests yet</source>
        <translation>No requests yet</translation>
    </message>
    <message id="sent_on">
        <source>Sent on</source>
        <translation>Sent on</translation>
    </message>
    <message id="open_chat">
        <source>Open chat</source>
        <translation>Open chat</translation>
    </message>
    <message id="report_abuse">
        <source>Report abuse</source>
        <translation>Report abuse</translation>
    </message>
    <message id="generic_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="generic_reject">
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message id="delete_request">
        <source>Delete request</source>
        <translation>Delete request</translation>
    </message>
    <message id="confirm_delete_request">
        <source>Are you sure you want to delete this request?</source>
        <translation>Are you sure you want to delete this request?</translation>
    </message>
    <message id="no_keep_it">
        <source>No, keep it</source>
        <translation>No, keep it</translation>
    </message>
    <message id="yes_delete">
        <source>Yes, delete</source>
        <translation>Yes, delete</translation>
    </message>
    <message id="accept_tasklorer">
        <source>Accept tasklorer</source>
        <translation>Accept tasklorer</translation>
    </message>
    <message id="accept_request">
        <source>Accept Request</source>
        <translation>Accept Request</translation>
    </message>
    <message id="confirm_accept_request">
        <source>Are you sure you want to accept this request?</source>
        <translation>Are you sure you want to accept this request?</translation>
    </message>
    <message id="yes_accept">
        <source>Yes, accept</source>
        <translation>Yes, accept</translation>
    </message>
    <message id="delete_request_link">
        <source>Delete the request</source>
        <translation>Delete the request</translation>
    </message>
    <message id="failed_to_delete_link">
        <source>Failed to delete the link</source>
        <translation>Failed to delete the link</translation>
    </message>
    <message id="accept_request_link">
        <source>Accept the request</source>
        <translation>Accept the request</translation>
    </message>
    <message id="failed_to_accept_link">
        <source>Failed to accept the link</source>
        <translation>Failed to accept the link</translation>
    </message>
    <message id="active_link_exists_with_user">
        <source>You already have an active request with this user</source>
        <translation>You already have an active request with this user</translation>
    </message>
    <message id="not_enough_coins">
        <source>Not enough coins</source>
        <translation>Not enough coins</translation>
    </message>
    <message id="not_enough_coins_message">
        <source>You don't have enough coins to send this request. Buy more coins to continue</source>
        <translation>You don't have enough coins to send this request. Buy more coins to continue</translation>
    </message>
    <message id="generic_close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="buy_more_coins">
        <source>Buy more coins</source>
        <translation>Buy more coins</translation>
    </message>
    <message id="remove_request">
        <source>Remove request</source>
        <translation>Remove request</translation>
    </message>
    <message id="request_rejected">
        <source>Request rejected</source>
        <translation>Request rejected</translation>
    </message>
    <message id="request_failed">
        <source>Request Failed</source>
        <translation>Request Failed</translation>
    </message>
    <message id="request_sent_successfully">
        <source>Request sent successfully</source>
        <translation>Request sent successfully</translation>
    </message>
    <message id="request_sent_wait_approval">
        <source>Your request has been sent. Please wait for the poster's approval</source>
        <translation>Your request has been sent. Please wait for the poster's approval</translation>
    </message>
    <message id="request_send_failed">
        <source>We couldn't send your request to the tasklora poster. Please try again later</source>
        <translation>We couldn't send your request to the tasklora poster. Please try again later</translation>
    </message>
    <message id="generic_details">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="delete_tasklora">
        <source>Delete tasklora</source>
        <translation>Delete tasklora</translation>
    </message>
    <message id="confirm_delete_tasklora">
        <source>Are you sure you want to delete this tasklora?</source>
        <translation>Are you sure you want to delete this tasklora?</translation>
    </message>
    <message id="yes_remove">
        <source>Yes, remove</source>
        <translation>Yes, remove</translation>
    </message>
    <message id="deleted_tasklora">
        <source>Tasklora deleted</source>
        <translation>Tasklora deleted</translation>
    </message>
    <message id="drop_tasklora">
        <source>Drop tasklora</source>
        <translation>Drop tasklora</translation>
    </message>
    <message id="failed_to_delete_tasklora">
        <source>Failed to delete the tasklora</source>
        <translation>Failed to delete the tasklora</translation>
    </message>
    <message id="no_description_for_tasklora">
        <source>No description for this tasklora</source>
        <translation>No description for this tasklora</translation>
    </message>
    <message id="request_Sent_To_Poster">
        <source>Your request has been sent to the tasklora poster</source>
        <translation>Your request has been sent to the tasklora poster</translation>
    </message>
    <message id="edit_Tasklora">
        <source>Edit tasklora</source>
        <translation>Edit tasklora</translation>
    </message>
    <message id="view_Requests">
        <source>View requests</source>
        <translation>View requests</translation>
    </message>
    <message id="mission_Deleted_Successfully">
        <source>Tasklora deleted successfully</source>
        <translation>Tasklora deleted successfully</translation>
    </message>
    <message id="no_Taskloras_Yet">
        <source>No taskloras yet</source>
        <translation>No taskloras yet</translation>
    </message>
    <message id="no_mission_Created">
        <source>You have not created any tasklora yet</source>
        <translation>You have not created any tasklora yet</translation>
    </message>
    <message id="tap_To_Add_First_Tasklora">
        <source>Tap to add your first tasklora</source>
        <translation>Tap to add your first tasklora</translation>
    </message>
    <message id="generic_Search_Here">
        <source>Search here</source>
        <translation>Search here</translation>
    </message>
    <message id="generic_Done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="no_Notifications">
        <source>No notifications</source>
        <translation>No notifications</translation>
    </message>
    <message id="failed_Load_Notifications">
        <source>Failed to load notifications</source>
        <translation>Failed to load notifications</translation>
    </message>
    <message id="generic_Retry">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="mark_All_As_Read">
        <source>Mark all as read</source>
        <translation>Mark all as read</translation>
    </message>
    <message id="user_Not_Found">
        <source>User not found</source>
        <translation>User not found</translation>
    </message>
    <message id="generic_Personal_Information">
        <source>Personal information</source>
        <translation>Personal information</translation>
    </message>
    <message id="work_Gallery">
        <source>Work gallery</source>
        <translation>Work gallery</translation>
    </message>
    <message id="mission_Experience">
        <source>Tasklora experience</source>
        <translation>Tasklora experience</translation>
    </message>
    <message id="completed_Missions">
        <source>Completed taskloras</source>
        <translation>Completed taskloras</translation>
    </message>
    <message id="no_Items_In_Gallery">
        <source>No items in the gallery</source>
        <translation>No items in the gallery</translation>
    </message>
    <message id="reviews_And_Rating">
        <source>Reviews and rating</source>
        <translation>Reviews and rating</translation>
    </message>
    <message id="total_Reviews">
        <source>total reviews</source>
        <translation>total reviews</translation>
    </message>
    <message id="no_Reviews_Yet">
        <source>No reviews yet</source>
        <translation>No reviews yet</translation>
    </message>
    <message id="generic_User">
        <source>User</source>
        <translation>User</translation>
    </message>
    <message id="worked_With_Tasklorist_No_Review">
        <source>You worked with this tasklorist but have not left a review yet</source>
        <translation>You worked with this tasklorist but have not left a review yet</translation>
    </message>
    <message id="honest_Feedback_Message">
        <source>Your honest feedback helps build trust in the community</source>
        <translation>Your honest feedback helps build trust in the community</translation>
    </message>
    <message id="rating_Required">
        <source>This rating is required</source>
        <translation>This rating is required</translation>
    </message>
    <message id="mission_Poster_Information">
        <source>Tasklora poster information</source>
        <translation>Tasklora poster information</translation>
    </message>
    <message id="about_Me">
        <source>About me</source>
        <translation>About me</translation>
    </message>
    <message id="generic_Reviews">
        <source>Reviews</source>
        <translation>Reviews</translation>
    </message>
    <message id="my_Works">
        <source>My works</source>
        <translation>My works</translation>
    </message>
    <message id="cannot_Retrieve_Transaction_ID">
        <source>Cannot retrieve the transaction ID</source>
        <translation>Cannot retrieve the transaction ID</translation>
    </message>
    <message id="transaction_Rejected">
        <source>Transaction rejected</source>
        <translation>Transaction rejected</translation>
    </message>
    <message id="something_Went_Wrong">
        <source>Something went wrong</source>
        <translation>Something went wrong</translation>
    </message>
    <message id="back_To_Payment_Page">
        <source>Back to the payment page</source>
        <translation>Back to the payment page</translation>
    </message>
    <message id="payment_Issue_Contact_Satim">
        <source>If you have a problem with your payment, contact SATIM</source>
        <translation>If you have a problem with your payment, contact SATIM</translation>
    </message>
    <message id="payment_Preparing_Wait">
        <source>Preparing your payment, please wait</source>
        <translation>Preparing your payment, please wait</translation>
    </message>
    <message id="register_Order_Error">
        <source>Rregister order Error</source>
        <translation>Rregister order Error</translation>
    </message>
    <message id="failed_Register_Order">
        <source>Failed to register order</source>
        <translation>Failed to register order</translation>
    </message>
    <message id="choose_A_Plan">
        <source>Choose a plan</source>
        <translation>Choose a plan</translation>
    </message>
    <message id="popular_Pack">
        <source>Popular pack</source>
        <translation>Popular pack</translation>
    </message>
    <message id="generic_Best_Value">
        <source>Best value</source>
        <translation>Best value</translation>
    </message>
    <message id="generic_Select_Plan">
        <source>Select plan</source>
        <translation>Select plan</translation>
    </message>
    <message id="generic_Amount_To_Pay">
        <source>Amount to pay</source>
        <translation>Amount to pay</translation>
    </message>
    <message id="generic_Payment">
        <source>Payment</source>
        <translation>Payment</translation>
    </message>
    <message id="generic_I_Agree_To">
        <source>I agree to</source>
        <translation>I agree to</translation>
    </message>
    <message id="generic_Terms_Of_Use">
        <source>Terms of use</source>
        <translation>Terms of use</translation>
    </message>
    <message id="generic_Pay">
        <source>Pay</source>
        <translation>Pay</translation>
    </message>
    <message id="generic_Redirecting">
        <source>Redirecting...</source>
        <translation>Redirecting...</translation>
    </message>
    <message id="generic_Receipt">
        <source>receipt</source>
        <translation>receipt</translation>
    </message>
    <message id="receipt_Saved_At">
        <source>Receipt saved at</source>
        <translation>Receipt saved at</translation>
    </message>
    <message id="failed_To_Download_Receipt">
        <source>Failed to download the receipt</source>
        <translation>Failed to download the receipt</translation>
    </message>
    <message id="error_Printing_Receipt">
        <source>An error occurred while printing the receipt</source>
        <translation>An error occurred while printing the receipt</translation>
    </message>
    <message id="send_Receipt">
        <source>Send receipt</source>
        <translation>Send receipt</translation>
    </message>
    <message id="generic_Email_Address">
        <source>Email Address</source>
        <translation>Email Address</translation>
    </message>
    <message id="generic_Email_Sent">
        <source>Email sent</source>
        <translation>Email sent</translation>
    </message>
    <message id="receipt_Sent_Successfully">
        <source>Receipt sent successfully</source>
        <translation>Receipt sent successfully</translation>
    </message>
    <message id="sending_Failed">
        <source>Sending Failed</source>
        <translation>Sending Failed</translation>
    </message>
    <message id="generic_Send">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="generic_Result">
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message id="order_Id">
        <source>Order ID</source>
        <translation>Order ID</translation>
    </message>
    <message id="Num_commande">
        <source>Order No.</source>
        <translation>Order No.</translation>
    </message>
    <message id="order_Number">
        <source>Order number</source>
        <translation>Order number</translation>
    </message>
    <message id="generic_Amount">
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message id="authorization_Code">
        <source>Authorization code</source>
        <translation>Authorization code</translation>
    </message>
    <message id="payment_Method">
        <source>Payment method</source>
        <translation>Payment method</translation>
    </message>
    <message id="date_And_Time">
        <source>Date and time</source>
        <translation>Date and time</translation>
    </message>
    <message id="payment_Accepted">
        <source>Payment accepted</source>
        <translation>Payment accepted</translation>
    </message>
    <message id="print_Receipt">
        <source>Print receipt</source>
        <translation>Print receipt</translation>
    </message>
    <message id="download_PDF">
        <source>Download PDF</source>
        <translation>Download PDF</translation>
    </message>
    <message id="send_By_Email">
        <source>Send by email</source>
        <translation>Send by email</translation>
    </message>
    <message id="payment_Confirmation">
        <source>Payment confirmation</source>
        <translation>Payment confirmation</translation>
    </message>
    <message id="generic_Account">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="profile_Base">
        <source>Basic profile</source>
        <translation>Basic profile</translation>
    </message>
    <message id="my_Wallet">
        <source>My Wallet</source>
        <translation>My Wallet</translation>
    </message>
    <message id="failed_Change_Photo">
        <source>Failed to change your photo</source>
        <translation>Failed to change your photo</translation>
    </message>
    <message id="generic_Logout">
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message id="confirm_Logout">
        <source>Are you sure you want to log out</source>
        <translation>Are you sure you want to log out</translation>
    </message>
    <message id="failed_Logout">
        <source>Failed to logout</source>
        <translation>Failed to logout</translation>
    </message>
    <message id="personnel_Informations">
        <source>Personal information</source>
        <translation>Personal information</translation>
    </message>
    <message id="verify_Account">
        <source>Verify Your Tasklora Account</source>
        <translation>Verify Your Tasklora Account</translation>
    </message>
    <message id="verify_Account_Explanation">
        <source>Verifying your account helps other users feel confident when interacting with you. The process is simple and handled manually by our team</source>
        <translation>Verifying your account helps other users feel confident when interacting with you. The process is simple and handled manually by our team</translation>
    </message>
    <message id="how_To_Verify_Account">
        <source>How to Verify Your Account</source>
        <translation>How to Verify Your Account</translation>
    </message>
    <message id="verify_Account_Email_Instructions">
        <source>For verify your Tasklora account, make sure your email includes</source>
        <translation>For verify your Tasklora account, make sure your email includes</translation>
    </message>
    <message id="generic_mission_Username">
        <source>Your Tasklora username</source>
        <translation>Your Tasklora username</translation>
    </message>
    <message id="generic_Phone_Number">
        <source>Your phone number</source>
        <translation>Your phone number</translation>
    </message>
    <message id="generic_You_Email_Address">
        <source>Your email address</source>
        <translation>Your email address</translation>
    </message>
    <message id="identity_Photos">
        <source>Photos of your identity card</source>
        <translation>Photos of your identity card</translation>
    </message>
    <message id="identity_Photos_Front">
        <source>Front side</source>
        <translation>Front side</translation>
    </message>
    <message id="identity_Photos_Back">
        <source>Back side</source>
        <translation>Back side</translation>
    </message>
    <message id="identity_Photos_Send_To">
        <source>Where to Send It</source>
        <translation>Where to Send It</translation>
    </message>
    <message id="generic_Privacy_Matters">
        <source>Your Privacy Matters</source>
        <translation>Your Privacy Matters</translation>
    </message>
    <message id="privacy_Taken_Seriously">
        <source>We take your privacy seriously</source>
        <translation>We take your privacy seriously</translation>
    </message>
    <message id="mission_No_Identity_Upload">
        <source>Tasklora does not upload, store, or process identity documents on the platform</source>
        <translation>Tasklora does not upload, store, or process identity documents on the platform</translation>
    </message>
    <message id="identity_Photos_Manual_Verification">
        <source>Identity photos are only used to verify your account manually</source>
        <translation>Identity photos are only used to verify your account manually</translation>
    </message>
    <message id="identity_Photos_Deleted_After_Verification">
        <source>All emails containing ID photos are deleted immediately after verification</source>
        <translation>All emails containing ID photos are deleted immediately after verification</translation>
    </message>
    <message id="generic_About_Us">
        <source>About us</source>
        <translation>About us</translation>
    </message>
    <message id="about_To_Delete_Photo">
        <source>You are about to delete your photo</source>
        <translation>You are about to delete your photo</translation>
    </message>
    <message id="choose_Action">
        <source>Choose an action</source>
        <translation>Choose an action</translation>
    </message>
    <message id="edit_Profile_Picture">
        <source>Edit profile picture</source>
        <translation>Edit profile picture</translation>
    </message>
    <message id="remove_Profile_Picture">
        <source>Remove profile picture</source>
        <translation>Remove profile picture</translation>
    </message>
    <message id="report_This_User">
        <source>Report this user</source>
        <translation>Report this user</translation>
    </message>
    <message id="report_User_Confidential_Message">
        <source>Your report is confidential. The user will not know who reported them</source>
        <translation>Your report is confidential. The user will not know who reported them</translation>
    </message>
    <message id="report_Reason">
        <source>Reason for the report</source>
        <translation>Reason for the report</translation>
    </message>
    <message id="report_Bad_Profile_Info">
        <source>Bad profile information</source>
        <translation>Bad profile information</translation>
    </message>
    <message id="report_Spamming">
        <source>Spamming</source>
        <translation>Spamming</translation>
    </message>
    <message id="report_Inappropriate_Messaging">
        <source>Inappropriate messaging</source>
        <translation>Inappropriate messaging</translation>
    </message>
    <message id="report_User_No_Notification">
        <source>The user will not be notified of your report</source>
        <translation>The user will not be notified of your report</translation>
    </message>
    <message id="report_Confirmation_Message">
        <source>Thank you. Our team will review your report.</source>
        <translation>Thank you. Our team will review your report.</translation>
    </message>
    <message id="report_Yes">
        <source>Yes, report</source>
        <translation>Yes, report</translation>
    </message>
    <message id="tasklora">
        <source>Tasklora</source>
        <translation>Tasklora</translation>
    </message>
    <message id="generic_Search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="generic_No_Requests_Found">
        <source>No requests found</source>
        <translation>No requests found</translation>
    </message>
    <message id="generic_No_Sent_Requests">
        <source>You have not sent any requests</source>
        <translation>You have not sent any requests</translation>
    </message>
    <message id="generic_View_Location">
        <source>View location</source>
        <translation>View location</translation>
    </message>
    <message id="chat_Not_Available">
        <source>Chat not available</source>
        <translation>Chat not available</translation>
    </message>
    <message id="confirm_Remove_Request">
        <source>Are you sure you want to remove this request?</source>
        <translation>Are you sure you want to remove this request?</translation>
    </message>
    <message id="request_Removed_Successfully">
        <source>Request removed successfully</source>
        <translation>Request removed successfully</translation>
    </message>
    <message id="generic_No_Requests_Yet">
        <source>No requests yet</source>
        <translation>No requests yet</translation>
    </message>
    <message id="generic_Cancel_Request">
        <source>Cancel request</source>
        <translation>Cancel request</translation>
    </message>
    <message id="generic_About_To_Cancel_Request">
        <source>You are about to cancel this request</source>
        <translation>You are about to cancel this request</translation>
    </message>
    <message id="generic_Failed">
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message id="generic_Request_Cancelle">
        <source>Request cancelled</source>
        <translation>Request cancelled</translation>
    </message>
    <message id="generic_Request_Cancelled_Successfully">
        <source>Request cancelled successfully</source>
        <translation>Request cancelled successfully</translation>
    </message>
    <message id="generic_Login">
        <source>login</source>
        <translation>login</translation>
    </message>
    <message id="generic_View_Profile">
        <source>View Profile</source>
        <translation>View Profile</translation>
    </message>
    <message id="start_mission_Now">
        <source>Start Tasklora Now</source>
        <translation>Start Tasklora Now</translation>
    </message>
    <message id="generic_Settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="generic_Requests">
        <source>Requests</source>
        <translation>Requests</translation>
    </message>
    <message id="generic_See_Requests_Here">
        <source>See your requests here</source>
        <translation>See your requests here</translation>
    </message>
    <message id="generic_Taskloras">
        <source>Taskloras</source>
        <translation>Taskloras</translation>
    </message>
    <message id="manage_Your_Taskloras">
        <source>Manage your taskloras</source>
        <translation>Manage your taskloras</translation>
    </message>
    <message id="generic_Messages">
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message id="generic_Check_Messages">
        <source>Check your messages</source>
        <translation>Check your messages</translation>
    </message>
    <message id="generic_Profile">
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message id="manage_Your_Profile">
        <source>Manage your profile</source>
        <translation>Manage your profile</translation>
    </message>
    <message id="generic_Map">
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message id="explore_Taskloras_Nearby">
        <source>Explore taskloras around your current area</source>
        <translation>Explore taskloras around your current area</translation>
    </message>
    <message id="generic_Search_Location">
        <source>Search Location</source>
        <translation>Search Location</translation>
    </message>
    <message id="type_Place_To_Find_Taskloras">
        <source>Type a place name to move the map and find nearby taskloras</source>
        <translation>Type a place name to move the map and find nearby taskloras</translation>
    </message>
    <message id="generic_Search_Area">
        <source>Search Area</source>
        <translation>Search Area</translation>
    </message>
    <message id="adjust_Radius_For_Taskloras">
        <source>Adjust the radius to control how far taskloras are displayed</source>
        <translation>Adjust the radius to control how far taskloras are displayed</translation>
    </message>
    <message id="generic_Map_Controls">
        <source>Map Controls</source>
        <translation>Map Controls</translation>
    </message>
    <message id="use_Map_Control_Buttons">
        <source>Use these buttons to zoom in/out and return to your location</source>
        <translation>Use these buttons to zoom in/out and return to your location</translation>
    </message>
    <message id="tap_To_Create_Tasklora">
        <source>Tap here to create a new tasklora</source>
        <translation>Tap here to create a new tasklora</translation>
    </message>
    <message id="generic_SignIn_SignUp">
        <source>Sign in / Sign up</source>
        <translation>Sign in / Sign up</translation>
    </message>
    <message id="tap_To_Login_Or_Create_Account">
        <source>Tap this button to login or create your account</source>
        <translation>Tap this button to login or create your account</translation>
    </message>
    <message id="generic_Your_Coins">
        <source>Your Coins</source>
        <translation>Your Coins</translation>
    </message>
    <message id="see_Total_Coins">
        <source>Here you can see your total coins</source>
        <translation>Here you can see your total coins</translation>
    </message>
    <message id="generic_Notifications">
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message id="check_Notifications_Here">
        <source>Check your notifications here</source>
        <translation>Check your notifications here</translation>
    </message>
    <message id="generic_Your_Profile">
        <source>Your Profile</source>
        <translation>Your Profile</translation>
    </message>
    <message id="view_And_Edit_Profile">
        <source>You can view and edit your profile here</source>
        <translation>You can view and edit your profile here</translation>
    </message>
    <message id="requests_Chat">
        <source>Requests Chat</source>
        <translation>Requests Chat</translation>
    </message>
    <message id="manage_Requests_Chat">
        <source>Here you can manage your conversations about Requests</source>
        <translation>Here you can manage your conversations about Requests</translation>
    </message>
    <message id="taskloras_Chat">
        <source>Taskloras Chat</source>
        <translation>Taskloras Chat</translation>
    </message>
    <message id="taskloras_Section_Description">
        <source>This section contains all conversations related to taskloras.</source>
        <translation>This section contains all conversations related to taskloras.</translation>
    </message>
    <message id="tap_To_Accept_Mission_Request">
        <source>Tap here to accept this tasklora request</source>
        <translation>Tap here to accept this tasklora request</translation>
    </message>
    <message id="tap_To_Cancel_Tasklorist">
        <source>Tap here if you want to cancel or drop this tasklorist</source>
        <translation>Tap here if you want to cancel or drop this tasklorist</translation>
    </message>
    <message id="generic_Update_Now">
        <source>Update now</source>
        <translation>Update now</translation>
    </message>
    <message id="generic_Go_Back">
        <source>Go back</source>
        <translation>Go back</translation>
    </message>
    <message id="generic_Loading">
        <source>Loading...</source>
        <translation>Loading...</translation>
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
        <translation>Type your message here</translation>
    </message>
    <message id="generic_Tap_For_View">
        <source>Tap to view</source>
        <translation>Tap to view</translation>
    </message>
    <message id="mission_not_found">
        <source>Tasklora not found </source>
        <translation>Tasklora not found </translation>
    </message>
    <message id="generic_app_settings">
        <source>App settings</source>
        <translation>App settings</translation>
    </message>
    <message id="your_balance">
        <source>Your Balance</source>
        <translation>Your Balance</translation>
    </message>
    <message id="generic_free">
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message id="generic_paid">
        <source>Paid</source>
        <translation>Paid</translation>
    </message>
    <message id="no_payments_yet">
        <source>You have not made any payments yet</source>
        <translation>You have not made any payments yet</translation>
    </message>
    <message id="generic_offer">
        <source>Offer</source>
        <translation>Offer</translation>
    </message>
    <message id="generic_Date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="generic_bio">
        <source>Bio</source>
        <translation>Bio</translation>
    </message>
    <message id="generic_birthday">
        <source>Birthday</source>
        <translation>Birthday</translation>
    </message>
    <message id="profile_saved_successfully">
        <source>Profile saved successfully</source>
        <translation>Profile saved successfully</translation>
    </message>
    <message id="profile_updated_successfully">
        <source>Profile updated successfully</source>
        <translation>Profile updated successfully</translation>
    </message>
    <message id="failed_save_profile">
        <source>Failed to save profile</source>
        <translation>Failed to save profile</translation>
    </message>
    <message id="generic_save_change">
        <source>Save changes</source>
        <translation>Save changes</translation>
    </message>
    <message id="saving_profile">
        <source>Saving profile...</source>
        <translation>Saving profile...</translation>
    </message>
    <message id="reviews_clients_here">
        <source>Reviews from clients will appear here</source>
        <translation>Reviews from clients will appear here</translation>
    </message>
    <message id="review">
        <source>review</source>
        <translation>review</translation>
    </message>
    <message id="payments_history">
        <source>Payments History</source>
        <translation>Payments History</translation>
    </message>
    <message id="generic_email_invalid">
        <source>Please enter a valid email address.</source>
        <translation>Please enter a valid email address.</translation>
    </message>
    <message id="generic_phone_start_invalid">
        <source>Phone must start with 05, 06, or 07</source>
        <translation>Phone must start with 05, 06, or 07</translation>
    </message>
    <message id="generic_phone_digits_only">
        <source>Phone number must contain digits only</source>
        <translation>Phone number must contain digits only</translation>
    </message>
    <message id="generic_phone_length_invalid">
        <source>Phone number must be exactly 10 digits</source>
        <translation>Phone number must be exactly 10 digits</translation>
    </message>
    <message id="generic_date_invalid">
        <source>Invalid date</source>
        <translation>Invalid date</translation>
    </message>
    <message id="generic_year_invalid">
        <source>Invalid year</source>
        <translation>Invalid year</translation>
    </message>
    <message id="generic_day_out_of_range">
        <source>Day out of range</source>
        <translation>Day out of range</translation>
    </message>
    <message id="generic_date_format_invalid">
        <source>Invalid date format. Use DD/MM/YYYY</source>
        <translation>Invalid date format. Use DD/MM/YYYY</translation>
    </message>
    <message id="generic_month_out_of_range">
        <source>Month out of range</source>
        <translation>Month out of range</translation>
    </message>
    <message id="generic_my_account">
        <source>My account</source>
        <translation>My account</translation>
    </message>
    <message id="account_edit_description">
        <source>Edit your personal information</source>
        <translation>Edit your personal information</translation>
    </message>
    <message id="reviews_manage">
        <source>View and manage your reviews</source>
        <translation>View and manage your reviews</translation>
    </message>
    <message id="coins_manage">
        <source>Manage your coins</source>
        <translation>Manage your coins</translation>
    </message>
    <message id="transactions_view">
        <source>View your transactions</source>
        <translation>View your transactions</translation>
    </message>
    <message id="generic_password_security">
        <source>Password and security</source>
        <translation>Password and security</translation>
    </message>
    <message id="account_security_manage">
        <source>Manage your account security</source>
        <translation>Manage your account security</translation>
    </message>
    <message id="generic_preferences">
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message id="generic_theme">
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message id="generic_appearance_adjust">
        <source>Adjust the appearance of the app</source>
        <translation>Adjust the appearance of the app</translation>
    </message>
    <message id="generic_help_center">
        <source>Help center</source>
        <translation>Help center</translation>
    </message>
    <message id="generic_language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="permission_denied_forever_title">
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message id="permission_denied_forever_message">
        <source>Permission has been permanently denied. Please enable it in your device settings</source>
        <translation>Permission has been permanently denied. Please enable it in your device settings</translation>
    </message>
    <message id="coming_soon">
        <source>Coming soon</source>
        <translation>Coming soon</translation>
    </message>
    <message id="my_Requests">
        <source>My Requests</source>
        <translation>My Requests</translation>
    </message>
    <message id="my_Messages">
        <source>My Messages</source>
        <translation>My Messages</translation>
    </message>
    <message id="update_user">
        <source>Update user</source>
        <translation>Update user</translation>
    </message>
    <message id="failed_to_save_changes">
        <source>Failed to save changes</source>
        <translation>Failed to save changes</translation>
    </message>
    <message id="tasklora_activity">
        <source>Tasklora activity</source>
        <translation>Tasklora activity</translation>
    </message>
    <message id="select_a_conversation_to_start_chatting">
        <source>Select a conversation to start chatting</source>
        <translation>Select a conversation to start chatting</translation>
    </message>
    <message id="report_submitted">
        <source>Report submitted</source>
        <translation>Report submitted</translation>
    </message>
    <message id="last_message_at">
        <source>Last message at</source>
        <translation>Last message at</translation>
    </message>
    <message id="cannot_reply_to_conversation">
        <source>You cannot reply to this conversation</source>
        <translation>You cannot reply to this conversation</translation>
    </message>
    <message id="chat_reply">
        <source>Reply</source>
        <translation>Reply</translation>
    </message>
    <message id="chat_send_again">
        <source>Send again</source>
        <translation>Send again</translation>
    </message>
    <message id="MISSION_published">
        <source>Published</source>
        <translation>Published</translation>
    </message>
    <message id="MISSION_inProgress">
        <source>In progress</source>
        <translation>In progress</translation>
    </message>
    <message id="MISSION_done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="MISSION_draft">
        <source>Draft</source>
        <translation>Draft</translation>
    </message>
    <message id="MISSION_cancelled">
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="MISSION_pendingValidation">
        <source>Pending validation</source>
        <translation>Pending validation</translation>
    </message>
    <message id="MISSION_LINK_accepted">
        <source>Accepted</source>
        <translation>Accepted</translation>
    </message>
    <message id="MISSION_LINK_pending">
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message id="MISSION_LINK_rejected">
        <source>Rejected</source>
        <translation>Rejected</translation>
    </message>
    <message id="generic_unknown_status">
        <source>Unknown status</source>
        <translation>Unknown status</translation>
    </message>
    <message id="category_plumbing">
        <source>Plumbing</source>
        <translation>Plumbing</translation>
    </message>
    <message id="category_electrical">
        <source>Electrical</source>
        <translation>Electrical</translation>
    </message>
    <message id="category_transportDelivery">
        <source>Transport &amp; Delivery</source>
        <translation>Transport &amp; Delivery</translation>
    </message>
    <message id="category_cleaning">
        <source>Cleaning</source>
        <translation>Cleaning</translation>
    </message>
    <message id="category_masonry">
        <source>Masonry</source>
        <translation>Masonry</translation>
    </message>
    <message id="category_applianceRepair">
        <source>Appliance Repair</source>
        <translation>Appliance Repair</translation>
    </message>
    <message id="category_moving">
        <source>Moving</source>
        <translation>Moving</translation>
    </message>
    <message id="category_airConditionningHeating">
        <source>Air Conditioning &amp; Heating</source>
        <translation>Air Conditioning &amp; Heating</translation>
    </message>
    <message id="category_handyman">
        <source>Handyman</source>
        <translation>Handyman</translation>
    </message>
    <message id="category_locksmith">
        <source>Locksmith</source>
        <translation>Locksmith</translation>
    </message>
    <message id="category_carpentryFurnitureAssembly">
        <source>Carpentry &amp; Furniture Assembly</source>
        <translation>Carpentry &amp; Furniture Assembly</translation>
    </message>
    <message id="category_paintingDecoration">
        <source>Painting &amp; Decoration</source>
        <translation>Painting &amp; Decoration</translation>
    </message>
    <message id="category_gasInstallationRepair">
        <source>Gas Installation &amp; Repair</source>
        <translation>Gas Installation &amp; Repair</translation>
    </message>
    <message id="category_alluminumPvcWindows">
        <source>Aluminum &amp; PVC Windows</source>
        <translation>Aluminum &amp; PVC Windows</translation>
    </message>
    <message id="category_tileInstallation">
        <source>Tile Installation</source>
        <translation>Tile Installation</translation>
    </message>
    <message id="category_other">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="Keys_">
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message id="Filter_Pins">
        <source>Filter pins</source>
        <translation>Filter pins</translation>
    </message>
    <message id="Apply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="pin_type_mission">
        <source>tasklora</source>
        <translation>tasklora</translation>
    </message>
    <message id="pin_type_public">
        <source>Public</source>
        <translation>Public</translation>
    </message>
    <message id="pin_type_historic">
        <source>Historic</source>
        <translation>Historic</translation>
    </message>
    <message id="pin_type_event">
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message id="pin_type_store">
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message id="invalid_number">
        <source>must be a valid number.</source>
        <translation>must be a valid number.</translation>
    </message>
    <message id="filter_by_tasklora_categories">
        <source>Filter by tasklora categories</source>
        <translation>Filter by tasklora categories</translation>
    </message>
    <message id="generic_notification_type">
        <source>Notification type</source>
        <translation>Notification type</translation>
    </message>
    <message id="pin_not_found">
        <source>Pin not found</source>
        <translation>Pin not found</translation>
    </message>
    <message id="preferred_language">
        <source>Preferred language</source>
        <translation>Preferred language</translation>
    </message>
    <message id="check_this_tasklora">
        <source>Check this tasklora</source>
        <translation>Check this tasklora</translation>
    </message>
    <message id="skip">
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message id="check_this_pin_on_tasklora">
        <source>Check this pin on Tasklora</source>
        <translation>Check this pin on Tasklora</translation>
    </message>
    <message id="check_this_tasklora_on_tasklora_app">
        <source>Check this tasklora on the Tasklora app</source>
        <translation>Check this tasklora on the Tasklora app</translation>
    </message>
    <message id="for_a_better_experience_continue_on_app_or_download_it">
        <source>For a better experience, continue on the app or download it</source>
        <translation>For a better experience, continue on the app or download it</translation>
    </message>
    <message id="Generic_continue">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="open_app">
        <source>Open App</source>
        <translation>Open App</translation>
    </message>
    <message id="public_name">
        <source>Public name</source>
        <translation>Public name</translation>
    </message>
    <message id="help_center_description">
        <source>Find answers to your questions and contact our support team</source>
        <translation>Find answers to your questions and contact our support team</translation>
    </message>
    <message id="tasklora_support">
        <source>Tasklora support</source>
        <translation>Tasklora support</translation>
    </message>
    <message id="clear_all">
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="validation_old_not_less_18">
        <source>You must be at least 18 years old</source>
        <translation>You must be at least 18 years old</translation>
    </message>
    <message id="Welcome_back">
        <source>Welcome back</source>
        <translation>Welcome back</translation>
    </message>
    <message id="Jump_back_into_Tasklora_and_continue_your_tasklora">
        <source>Jump back into Tasklora and continue your tasklora</source>
        <translation>Jump back into Tasklora and continue your tasklora</translation>
    </message>
    <message id="Join_Tasklora">
        <source>Join Tasklora </source>
        <translation>Join Tasklora </translation>
    </message>
    <message id="Create_your_account_and_start_exploring_taskloras_near_you">
        <source>Create your account and start exploring taskloras near you</source>
        <translation>Create your account and start exploring taskloras near you</translation>
    </message>
    <message id="Get_Started">
        <source>Get Started</source>
        <translation>Get Started</translation>
    </message>
    <message id="Sign_up">
        <source>Sign up</source>
        <translation>Sign up</translation>
    </message>
    <message id="Click_to_show_messages">
        <source>Click to show messages</source>
        <translation>Click to show messages</translation>
    </message>
    <message id="Press_back_again_to_exit">
        <source>Press back again to exit</source>
        <translation>Press back again to exit</translation>
    </message>
    <message id="Start_and_add_new_tasklora">
        <source>Start and add a new tasklora</source>
        <translation>Start and add a new tasklora</translation>
    </message>
    <message id="There_are_no_taskloras_added_yet">
        <source>There are no taskloras added yet</source>
        <translation>There are no taskloras added yet</translation>
    </message>
    <message id="There_are_no_archived_conversations">
        <source>There are no archived conversations</source>
        <translation>There are no archived conversations</translation>
    </message>
    <message id="mission_added_without_photos">
        <source>Tasklora added without its photos</source>
        <translation>Tasklora added without its photos</translation>
    </message>
    <message id="mission_Photos_Not_Uploaded">
        <source>Your mission was published, but its photos could not be uploaded. Add them again from the edit screen.</source>
        <translation>Your mission was published, but its photos could not be uploaded. Add them again from the edit screen.</translation>
    </message>
    <message id="link_copied_to_clipboard">
        <source>The link has been copied to the clipboard</source>
        <translation>The link has been copied to the clipboard</translation>
    </message>
    <message id="voice_No_Microphone">
        <source>No microphone found. Connect a microphone to record a voice message.</source>
        <translation>No microphone found. Connect a microphone to record a voice message.</translation>
    </message>
    <message id="voice_Recording_Unavailable">
        <source>Voice messages cannot be recorded on this computer.</source>
        <translation>Voice messages cannot be recorded on this computer.</translation>
    </message>
    <message id="voice_Recording_Failed">
        <source>The voice message could not be recorded. Please try again.</source>
        <translation>The voice message could not be recorded. Please try again.</translation>
    </message>
    <message id="voice_Playback_Failed">
        <source>This voice message cannot be played</source>
        <translation>This voice message cannot be played</translation>
    </message>
    <message id="pack_Starter">
        <source>Starter Pack</source>
        <translation>Starter Pack</translation>
    </message>
    <message id="pack_Popular">
        <source>Popular Pack</source>
        <translation>Popular Pack</translation>
    </message>
    <message id="pack_Pro">
        <source>Pro Pack</source>
        <translation>Pro Pack</translation>
    </message>
    <message id="payment_Product_Id">
        <source>Product ID</source>
        <translation>Product ID</translation>
    </message>
    <message id="payment_Transaction">
        <source>Transaction</source>
        <translation>Transaction</translation>
    </message>
    <message id="web_View_Refused_As_Root">
        <source>This page cannot open while Tasklora runs as the administrator (root). Start Tasklora as your own user.</source>
        <translation>This page cannot open while Tasklora runs as the administrator (root). Start Tasklora as your own user.</translation>
    </message>
    <message id="load_stalled">
        <source>The server is taking too long to answer.</source>
        <translation>The server is taking too long to answer.</translation>
    </message>
    <message id="chat_offline_retrying">
        <source>Offline, retrying…</source>
        <translation>Offline, retrying…</translation>
    </message>
    <message id="chat_reaction_undelivered">
        <source>A reaction could not be sent yet; it will be sent again when the connection is back.</source>
        <translation>A reaction could not be sent yet; it will be sent again when the connection is back.</translation>
    </message>
    <message id="chat_message_too_long">
        <source>This message is too long to send. Shorten it or split it into several messages.</source>
        <translation>This message is too long to send. Shorten it or split it into several messages.</translation>
    </message>
    <message id="sign_In_Not_Kept">
        <source>Your sign-in cannot be kept</source>
        <translation>Your sign-in cannot be kept</translation>
    </message>
    <message id="sign_In_Not_Kept_Details">
        <source>The application's data folder cannot be written. You stay signed in until you close the application.</source>
        <translation>The application's data folder cannot be written. You stay signed in until you close the application.</translation>
    </message>
    <message id="sign_In_Not_Kept_Signed_Out_Details">
        <source>The application's data folder cannot be written. If you sign in, you stay signed in only until you close the application.</source>
        <translation>The application's data folder cannot be written. If you sign in, you stay signed in only until you close the application.</translation>
    </message>
    <message id="receipt_Save_Failed">
        <source>The receipt could not be saved. Check the free space in your documents folder; any earlier copy was kept.</source>
        <translation>The receipt could not be saved. Check the free space in your documents folder; any earlier copy was kept.</translation>
    </message>
    <message id="file_Dialog_Open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="file_Dialog_File_Name">
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message id="file_Dialog_Filter">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="file_Dialog_Images">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="file_Dialog_All_Files">
        <source>All files</source>
        <translation>All files</translation>
    </message>
    <message id="generic_Error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="mission_Requester_Information">
        <source>Requester information</source>
        <translation>Requester information</translation>
    </message>
    <message id="signed_Out_Settings_Lost">
        <source>You are signed out</source>
        <translation>You are signed out</translation>
    </message>
    <message id="signed_Out_Settings_Lost_Details">
        <source>Some of your settings on this computer could not be kept: the application's data folder is full or cannot be written.</source>
        <translation>Some of your settings on this computer could not be kept: the application's data folder is full or cannot be written.</translation>
    </message>
    <message id="signed_Out_Settings_Reset_Details">
        <source>Your settings on this computer were reset.</source>
        <translation>Your settings on this computer were reset.</translation>
    </message>
    <message id="sign_Out_Not_Kept">
        <source>Your sign-out cannot be kept</source>
        <translation>Your sign-out cannot be kept</translation>
    </message>
    <message id="sign_Out_Not_Kept_Details">
        <source>The sign-in saved on this computer could not be removed: the application's data folder cannot be changed. You stay signed out until you close the application; its next start signs you in again.</source>
        <translation>The sign-in saved on this computer could not be removed: the application's data folder cannot be changed. You stay signed out until you close the application; its next start signs you in again.</translation>
    </message>
    <message id="failure_server_unreachable">
        <source>The server cannot be reached</source>
        <translation>The server cannot be reached</translation>
    </message>
    <message id="failure_offline">
        <source>No network connection: the server cannot be reached</source>
        <translation>No network connection: the server cannot be reached</translation>
    </message>
    <message id="failure_server_timed_out">
        <source>The server did not answer in time</source>
        <translation>The server did not answer in time</translation>
    </message>
    <message id="human_check_load_failed">
        <source>The human check could not load</source>
        <translation>The human check could not load</translation>
    </message>
</context>
</TS>
